// The card editor: the cards' picture with its mouse and keys and its undo
// stack, the live solution count with the difficulty and the heads-and-feet
// hint, an ambiguous set's solutions and single changes, and the four buttons.
#include "mKartenEditor.h"

#include "mAlleLoesungen.h"
#include "mFarbe.h"
#include "mFeldmodell.h"
#include "mKopfUndFuss.h"
#include "mLoesungsbild.h"
#include "mSchwierigkeit.h"
#include "mSchwierigkeitstext.h"
#include "mSuchbaumtext.h"
#include "mSuchmaschine.h"
#include "mZellbild.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

namespace {

// The backtracking's tree on a set: from its cards in their starting order.
TSuchbaum backtrackingBaum(const TKartensatz& satz)
{
    TFeldmodell feld;
    feld.setKartensatz(satz);
    TSuchmaschine maschine;
    maschine.Feld = &feld;
    maschine.laufen(1, 36);
    return maschine.Suchbaum;
}

constexpr int Z = Zellgroesse;
constexpr int Seiten = 36;

// One step of the undo stack: the whole set before and after, a few hundred bytes.
class TSatzAenderung : public QUndoCommand {
public:
    TSatzAenderung(TKartenbilder* bilder, const TKartensatz& vorher, const TKartensatz& nachher, const QString& text)
        : QUndoCommand(text), Bilder(bilder), Vorher(vorher), Nachher(nachher)
    {
    }
    void undo() override { Bilder->zeigen(Vorher); }
    void redo() override { Bilder->zeigen(Nachher); }

private:
    TKartenbilder* Bilder;
    TKartensatz Vorher, Nachher;
};

}  // namespace

TKartenbilder::TKartenbilder(QWidget* parent) : QWidget(parent), Bild(Bildgroesse, Bildgroesse, QImage::Format_RGB32)
{
    setFixedSize(Bild.size());
    setFocusPolicy(Qt::StrongFocus);
    Stapel = new QUndoStack(this);
    zeichnen();
}

void TKartenbilder::setSatz(const TKartensatz& satz)
{
    Satz = satz;
    zeichnen();
}

void TKartenbilder::zeigen(const TKartensatz& satz)
{
    setSatz(satz);
    emit geaendert();
}

void TKartenbilder::aendern(const TKartensatz& neu, const QString& text)
{
    if (neu != Satz)
        Stapel->push(new TSatzAenderung(this, Satz, neu, text));
}

void TKartenbilder::setKante(int32_t seite, TKantenbild kante)
{
    TKartensatz neu = Satz;
    neu.Karten[seite / 4][seite % 4] = kante;
    aendern(neu, TKartenEditor::tr("Karte %1 %2").arg(seite / 4).arg(QCoreApplication::translate("Kartensatz", Seitennamen[seite % 4])));
}

void TKartenbilder::setFokus(int32_t seite)
{
    Fokus = seite;
    zeichnen();
}

int32_t TKartenbilder::seiteVon(QPoint punkt)
{
    const int x = punkt.x(), y = punkt.y();
    if (x < 0 || y < 0 || x >= 3 * Z || y >= 3 * Z)
        return -1;
    const int32_t karte = (y / Z) * 3 + x / Z;
    const int dx = x % Z, dy = y % Z;
    if (dx == dy || dx + dy == Z)
        return -1;
    if (dx + dy < Z)
        return karte * 4 + (dx < dy ? 0 : 1);
    return karte * 4 + (dx > dy ? 2 : 3);
}

void TKartenbilder::zeichnen()
{
    Bild.fill(Qt::white);
    for (int32_t k = 0; k < 9; ++k) {
        TZellbild zelle;
        zelle.Kanten = Satz.Karten[k];
        zelle.Nummer = k;
        // The card with the focus looks selected, its side with the focus shaded.
        zelle.Gewaehlt = Fokus / 4 == k;
        if (zelle.Gewaehlt)
            zelle.Schattiert[Fokus % 4] = true;
        zelleZeichnen(Bild, QPoint((k % 3) * Z, (k / 3) * Z), zelle);
    }
    QPainter p(&Bild);
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(QRect(0, 0, Bild.width() - 1, Bild.height() - 1));
    update();
}

void TKartenbilder::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, Bild);
}

void TKartenbilder::mousePressEvent(QMouseEvent* e)
{
    const int32_t seite = seiteVon(e->position().toPoint());
    if (e->button() != Qt::LeftButton || seite < 0)
        return;
    setFokus(seite);
    if (Auswahlmenue)
        Auswahlmenue->close();
    auto* menue = new QMenu(this);
    menue->setAttribute(Qt::WA_DeleteOnClose);
    const TKantenbild jetzt = Satz.Karten[seite / 4][seite % 4];
    for (int32_t figur = 0; figur < 4; ++figur)
        for (int32_t haelfte : {1, 0}) {
            QPixmap farbfeld(16, 16);
            farbfeld.fill(bgrFarbe(farbe(figur)));
            QAction* a = menue->addAction(QIcon(farbfeld), QStringLiteral("%1 – %2").arg(figurName(figur),
                                                                                          QLatin1String(kopfFuss(haelfte))));
            a->setCheckable(true);
            a->setChecked(jetzt == TKantenbild{figur, haelfte});
            connect(a, &QAction::triggered, this, [this, seite, figur, haelfte] { setKante(seite, {figur, haelfte}); });
        }
    Auswahlmenue = menue;
    menue->popup(e->globalPosition().toPoint());
}

void TKartenbilder::keyPressEvent(QKeyEvent* e)
{
    TKantenbild kante = Satz.Karten[Fokus / 4][Fokus % 4];
    switch (e->key()) {
    case Qt::Key_Right: setFokus((Fokus + 1) % Seiten); return;
    case Qt::Key_Left: setFokus((Fokus + Seiten - 1) % Seiten); return;
    case Qt::Key_Down: setFokus((Fokus + 12) % Seiten); return;  // the card below, the same side
    case Qt::Key_Up: setFokus((Fokus + Seiten - 12) % Seiten); return;
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
    case Qt::Key_4: kante.Figur = e->key() - Qt::Key_1; break;
    case Qt::Key_K: kante.Haelfte = 1; break;
    case Qt::Key_F: kante.Haelfte = 0; break;
    default: QWidget::keyPressEvent(e); return;
    }
    setKante(Fokus, kante);
}

bool TKartenbilder::focusNextPrevChild(bool weiter)
{
    if (weiter ? Fokus + 1 < Seiten : Fokus > 0) {
        setFokus(Fokus + (weiter ? 1 : -1));
        return true;
    }
    return QWidget::focusNextPrevChild(weiter);
}

TKartenEditor::TKartenEditor(const TKartensatz& satz, std::function<bool(const TKartensatz&)> uebernehmen,
                             QWidget* parent)
    : QDialog(parent), Uebernehmen(std::move(uebernehmen))
{
    // The texts come from texteSetzen.
    imKarten = new TKartenbilder(this);
    imKarten->setSatz(satz);
    laBedienung = new QLabel(this);
    laBedienung->setWordWrap(true);
    laLoesungen = new QLabel(this);
    QFont fett = laLoesungen->font();
    fett.setBold(true);
    laLoesungen->setFont(fett);
    laSchwierigkeit = new QLabel(this);
    laHinweis = new QLabel(this);
    laHinweis->setWordWrap(true);
    laSuchbaum = new QLabel(this);
    laSuchbaum->setTextFormat(Qt::RichText);
    laHinweis->setStyleSheet(QStringLiteral("color: #B00000"));

    gbMehrdeutig = new QGroupBox(this);
    laVergleich = new QLabel(gbMehrdeutig);
    laVergleich->setWordWrap(true);
    auto* bilder = new QGridLayout;
    for (int32_t i = 0; i < Bilderzahl; ++i) {
        imLoesungen[i] = new QLabel(gbMehrdeutig);
        imLoesungen[i]->setFixedSize(Bildgroesse, Bildgroesse);
        laLoesungsnamen[i] = new QLabel(gbMehrdeutig);
        bilder->addWidget(imLoesungen[i], i / 4 * 2, i % 4, Qt::AlignHCenter);
        bilder->addWidget(laLoesungsnamen[i], i / 4 * 2 + 1, i % 4, Qt::AlignHCenter);
    }
    bilder->setColumnStretch(4, 1);
    laEindeutig = new QLabel(gbMehrdeutig);
    laEindeutig->setWordWrap(true);
    laEindeutig->setFont(fett);
    lbVorschlaege = new QListWidget(gbMehrdeutig);
    lbVorschlaege->setFixedHeight(8 * lbVorschlaege->fontMetrics().height() + 8);
    laKeinVorschlag = new QLabel(gbMehrdeutig);
    laKeinVorschlag->setWordWrap(true);
    auto* mehrdeutig = new QVBoxLayout(gbMehrdeutig);
    mehrdeutig->addWidget(laVergleich);
    mehrdeutig->addLayout(bilder);
    mehrdeutig->addWidget(laEindeutig);
    mehrdeutig->addWidget(lbVorschlaege);
    mehrdeutig->addWidget(laKeinVorschlag);

    btOeffnen = new QPushButton(this);
    btSpeichern = new QPushButton(this);
    btUebernehmen = new QPushButton(this);
    btAbbrechen = new QPushButton(this);
    auto* knoepfe = new QHBoxLayout;
    for (QPushButton* b : {btOeffnen, btSpeichern, btUebernehmen, btAbbrechen}) {
        b->setAutoDefault(false);  // Enter on the cards presses nothing
        knoepfe->addWidget(b);
    }
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(imKarten, 0, Qt::AlignHCenter);
    spalte->addWidget(laBedienung);
    auto* zahlen = new QHBoxLayout;
    zahlen->addWidget(laLoesungen, 0, Qt::AlignTop);
    zahlen->addStretch();
    zahlen->addWidget(laSchwierigkeit, 0, Qt::AlignTop);
    spalte->addLayout(zahlen);
    spalte->addWidget(laSuchbaum, 0, Qt::AlignRight);
    spalte->addWidget(laHinweis);
    spalte->addWidget(gbMehrdeutig);
    spalte->addLayout(knoepfe);
    spalte->setSizeConstraint(QLayout::SetFixedSize);

    connect(imKarten, &TKartenbilder::geaendert, this, &TKartenEditor::neuZaehlen);
    connect(imKarten->Stapel, &QUndoStack::cleanChanged, this, [this](bool sauber) { Geaendert = !sauber; });
    // Later: the click's own handling is over before the list is made anew.
    connect(lbVorschlaege, &QListWidget::itemClicked, this, [this](QListWidgetItem* zeile) {
        const TVorschlag& v = Vorschlaege[static_cast<std::size_t>(lbVorschlaege->row(zeile))];
        const TKartensatz neu = v.Aenderung.angewandt(imKarten->Satz);
        QMetaObject::invokeMethod(
            this, [this, neu] { imKarten->aendern(neu, tr("Eindeutig machen")); }, Qt::QueuedConnection);
    });
    connect(btOeffnen, &QPushButton::clicked, this, &TKartenEditor::btOeffnenClick);
    connect(btSpeichern, &QPushButton::clicked, this, &TKartenEditor::btSpeichernClick);
    connect(btUebernehmen, &QPushButton::clicked, this, &TKartenEditor::btUebernehmenClick);
    connect(btAbbrechen, &QPushButton::clicked, this, &TKartenEditor::reject);
    texteSetzen();
    imKarten->setFocus();
}

void TKartenEditor::texteSetzen()
{
    setWindowTitle(tr("Karten bearbeiten"));
    laBedienung->setText(tr("Klick auf eine Seite: Auswahl aus vier Figuren mit Kopf oder Fuss. Tasten: Tab und "
                            "Pfeiltasten wählen die Seite, 1 bis 4 die Figur (gelb, rot, blau, grün), K und F die "
                            "Hälfte; Strg+Z nimmt eine Änderung zurück."));
    gbMehrdeutig->setTitle(tr("Mehr als eine Lösung"));
    for (int32_t i = 0; i < Bilderzahl; ++i)
        laLoesungsnamen[i]->setText(tr("Lösung %1").arg(i + 1));
    laEindeutig->setText(tr("Eindeutig machen: eine Änderung an der ersten Lösung, nach der sie die einzige ist "
                            "(ein Klick führt sie aus)"));
    laKeinVorschlag->setText(tr("Keine einzelne Änderung macht die erste Lösung zur einzigen."));
    // The undo stack's actions keep the words they were made with: new ones.
    // They act in the whole window, also while the list has the focus.
    delete acRueckgaengig;
    delete acWiederholen;
    acRueckgaengig = imKarten->Stapel->createUndoAction(this, tr("Rückgängig"));
    acRueckgaengig->setShortcuts(QKeySequence::Undo);
    acWiederholen = imKarten->Stapel->createRedoAction(this, tr("Wiederholen"));
    acWiederholen->setShortcuts(QKeySequence::Redo);
    addActions({acRueckgaengig, acWiederholen});
    btOeffnen->setText(tr("Öffnen …"));
    btSpeichern->setText(tr("Speichern unter …"));
    btUebernehmen->setText(tr("Übernehmen"));
    btAbbrechen->setText(tr("Abbrechen"));
    neuZaehlen();
}

void TKartenEditor::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        texteSetzen();
    QDialog::changeEvent(e);
}

TKartenEditor::~TKartenEditor()
{
    // The undo stack outlives this part of the editor and reports once more
    // as it empties itself.
    disconnect(imKarten->Stapel, nullptr, this, nullptr);
}

void TKartenEditor::neuZaehlen()
{
    // The slowest sets known take some 10 ms: fast enough to count after every change.
    const TAlleLoesungen alle = alleLoesungen(satz());
    laLoesungen->setText(tr("%1 Lösungen (%2 bis auf Drehung des ganzen Feldes)")
                             .arg(alle.Anzahl)
                             .arg(alle.BisAufDrehung));
    laSchwierigkeit->setText(schwierigkeitText(schwierigkeit(satz())));
    laSuchbaum->setText(suchbaumTabelle(backtrackingBaum(satz()), alle.Baum));
    const QString text = kopfFussHinweis(satz());
    laHinweis->setText(text);
    laHinweis->setVisible(!text.isEmpty());
    mehrdeutigZeigen(alle);
}

void TKartenEditor::mehrdeutigZeigen(const TAlleLoesungen& alle)
{
    const bool mehrdeutig = alle.BisAufDrehung > 1;
    gbMehrdeutig->setVisible(mehrdeutig);
    Vorschlaege = mehrdeutig ? eindeutigMachen(satz(), alle) : std::vector<TVorschlag>{};
    lbVorschlaege->clear();
    if (!mehrdeutig)
        return;
    const int32_t bilder = std::min<int32_t>(Bilderzahl, static_cast<int32_t>(alle.Liste.size()));
    const QString welche = alle.BisAufDrehung > bilder
                               ? tr("Die ersten %1 von %2 Lösungen").arg(bilder).arg(alle.BisAufDrehung)
                               : tr("Die %1 Lösungen").arg(bilder);
    laVergleich->setText(tr("%1 nebeneinander, die erste zuerst; violett markiert sind die Berührungen, an denen "
                            "andere Kartenseiten aneinanderstoßen als in der ersten.")
                             .arg(welche));
    for (int32_t i = 0; i < Bilderzahl; ++i) {
        imLoesungen[i]->setVisible(i < bilder);
        laLoesungsnamen[i]->setVisible(i < bilder);
        if (i < bilder)
            imLoesungen[i]->setPixmap(QPixmap::fromImage(
                loesungsbild(satz(), alle.Liste[i], abweichungen(alle.Liste.front(), alle.Liste[i]), Bildgroesse)));
    }
    for (const TVorschlag& v : Vorschlaege)
        lbVorschlaege->addItem(vorschlagText(satz(), v));
    lbVorschlaege->setVisible(!Vorschlaege.empty());
    laKeinVorschlag->setVisible(Vorschlaege.empty());
}

QString TKartenEditor::vorschlagText(const TKartensatz& satz, const TVorschlag& v)
{
    // A contact's two sides: one figure, the halves of the first side and then of the second.
    const std::vector<TStelle>& stellen = v.Aenderung.Stellen;
    const auto kanten = [&stellen](const auto& kante) {
        QString text = figurName(kante(stellen.front()).Figur);
        for (const TStelle& s : stellen)
            text += (&s == &stellen.front() ? QStringLiteral(" ") : tr(" und "))
                    + QLatin1String(kopfFuss(kante(s).Haelfte));
        return text;
    };
    QStringList seiten;
    for (const TStelle& s : stellen)
        seiten << tr("Karte %1 %2").arg(s.Karte).arg(QCoreApplication::translate("Kartensatz", Seitennamen[s.Seite]));
    return tr("%1: %2 statt %3 – Schwierigkeit %4")
        .arg(seiten.join(tr(" und ")), kanten([](const TStelle& s) { return s.Neu; }),
             kanten([&satz](const TStelle& s) { return satz.Karten[s.Karte][s.Seite]; }))
        .arg(v.Schwierigkeit.Grad);
}

bool TKartenEditor::oeffnen(const QString& datei)
{
    QString fehler;
    const std::optional<TKartensatz> gelesen = TKartensatz::laden(datei, fehler);
    if (!gelesen) {
        melden(fehler);
        return false;
    }
    imKarten->aendern(*gelesen, tr("Öffnen"));
    imKarten->Stapel->setClean();
    merken(datei);
    return true;
}

bool TKartenEditor::speichern(const QString& datei)
{
    QString fehler;
    if (!satz().speichern(datei, fehler)) {
        melden(fehler);
        return false;
    }
    imKarten->Stapel->setClean();
    merken(datei);
    return true;
}

void TKartenEditor::merken(const QString& datei)
{
    if (datei != QLatin1String("-"))
        emit dateiBenutzt(QFileInfo(datei).absoluteFilePath());
}

QString TKartenEditor::letzteDatei() const { return LetzteDatei ? *LetzteDatei : QString(); }

void TKartenEditor::btOeffnenClick()
{
    if (Geaendert
        && QMessageBox::question(this, windowTitle(),
                                 tr("Die Änderungen an den Karten sind nicht gespeichert. Trotzdem öffnen?"))
               != QMessageBox::Yes)
        return;
    const QString datei = QFileDialog::getOpenFileName(this, tr("Karten öffnen"), letzteDatei(),
                                                       QCoreApplication::translate("Kartensatz", TKartensatz::Oeffnenfilter));
    if (!datei.isEmpty())
        oeffnen(datei);
}

void TKartenEditor::btSpeichernClick()
{
    QFileDialog dialog(this, tr("Karten speichern unter"), letzteDatei(), tr("Kartensätze (*.json)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("json"));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        speichern(dialog.selectedFiles().front());
}

void TKartenEditor::btUebernehmenClick()
{
    if (Uebernehmen && Uebernehmen(satz()))
        imKarten->Stapel->setClean();
}

void TKartenEditor::reject()
{
    if (!Geaendert) {
        QDialog::reject();
        return;
    }
    if (Nachfrage && Nachfrage->isVisible()) {
        Nachfrage->raise();
        return;
    }
    // The question does not block, so a search running underneath goes on.
    auto* frage = new QMessageBox(QMessageBox::Question, windowTitle(),
                                  tr("Die Änderungen an den Karten sind weder gespeichert noch übernommen. Verwerfen?"),
                                  QMessageBox::NoButton, this);
    QPushButton* verwerfen = frage->addButton(tr("Verwerfen"), QMessageBox::DestructiveRole);
    frage->addButton(tr("Weiter bearbeiten"), QMessageBox::RejectRole);
    frage->setAttribute(Qt::WA_DeleteOnClose);
    connect(frage, &QMessageBox::finished, this, [this, frage, verwerfen] {
        Nachfrage = nullptr;
        if (frage->clickedButton() == verwerfen) {
            imKarten->Stapel->setClean();
            QDialog::reject();
        }
    });
    Nachfrage = frage;
    frage->open();
}

void TKartenEditor::melden(const QString& text)
{
    auto* meldung = new QMessageBox(QMessageBox::Critical, windowTitle(), text, QMessageBox::Ok, this);
    meldung->setAttribute(Qt::WA_DeleteOnClose);
    meldung->open();
}
