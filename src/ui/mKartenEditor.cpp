// The card editor: the cards' picture with its mouse and keys, the live
// solution count with the heads-and-feet hint, and the four buttons.
#include "mKartenEditor.h"

#include "mAlleLoesungen.h"
#include "mFarbe.h"
#include "mSpielfeld.h"
#include "mZellbild.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

namespace {

// Lets a person edit the nine cards of a set and shows at once how many solutions they have.
// TKartenbilder holds and draws the cards; its menu and keys end in setKante, which emits
// geaendert for a real change. TKartenEditor then marks the set as changed and calls neuZaehlen
// for the count and the hint. Opening, saving or taking over the set clears the mark; while it
// stands, reject asks before closing. A side is passed around as one number, card * 4 + side, from
// 0 to 35.
constexpr int Z = TSpielfeld::Zellgroesse;
// Nine cards of four sides; the keys wrap around at this number.
constexpr int Seiten = 36;

const char* const Figurnamen[4] = {"gelb", "rot", "blau", "grün"};

QString figurName(int32_t figur)
{
    return QStringLiteral("Figur %1 (%2)").arg(figur).arg(QString::fromUtf8(Figurnamen[figur]));
}

QString stueck(int32_t n, const char* eins, const char* mehrere)
{
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(n == 1 ? eins : mehrere));
}

}  // namespace

// The picture is kept in Bild and redrawn only when cards or focus change. It must be drawn once
// here, because a new QImage starts with undefined pixels.
TKartenbilder::TKartenbilder(QWidget* parent) : QWidget(parent), Bild(TSpielfeld::Bildgroesse, TSpielfeld::Bildgroesse, QImage::Format_RGB32)
{
    setFixedSize(Bild.size());
    setFocusPolicy(Qt::StrongFocus);
    zeichnen();
}

// Emits no geaendert, so loading a set does not count as a change; the caller has to renew the
// solution count itself.
void TKartenbilder::setSatz(const TKartensatz& satz)
{
    Satz = satz;
    zeichnen();
}

void TKartenbilder::setKante(int32_t seite, TKantenbild kante)
{
    // Choosing the value a side already has ends here, so it neither marks the set as changed nor
    // starts a new count.
    if (Satz.Karten[seite / 4][seite % 4] == kante)
        return;
    Satz.Karten[seite / 4][seite % 4] = kante;
    zeichnen();
    emit geaendert();
}

void TKartenbilder::setFokus(int32_t seite)
{
    Fokus = seite;
    zeichnen();
}

// The two diagonals cut each card into four triangles, one for each side. A point exactly on a
// diagonal, or outside the cards, belongs to no side and gives -1.
int32_t TKartenbilder::seiteVon(QPoint punkt)
{
    const int x = punkt.x(), y = punkt.y();
    // Negative values must go before the division, which rounds towards zero and would put x = -1
    // on the first column.
    if (x < 0 || y < 0 || x >= 3 * Z || y >= 3 * Z)
        return -1;
    const int32_t karte = (y / Z) * 3 + x / Z;
    const int dx = x % Z, dy = y % Z;
    if (dx == dy || dx + dy == Z)
        return -1;
    // Above the rising diagonal lie left and top, below it right and bottom. If Z were 100, the
    // point (110, 40) would be on card 1 with dx = 10 and dy = 40: the sum is below 100 and dx <
    // dy, so it is the left side, number 4.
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
    // The frame comes after the cells so that they do not paint over it.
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
    // The focus moves with the click, so the keys go on from the side just clicked.
    setFokus(seite);
    // Closes a menu still open from an earlier click before the next one appears.
    if (Auswahlmenue)
        Auswahlmenue->close();
    auto* menue = new QMenu(this);
    // popup does not wait for a choice, so the menu has to outlive this method and delete itself
    // on closing.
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
            // The side is captured by value: the choice goes to the side that was clicked, even if
            // the focus has moved since.
            connect(a, &QAction::triggered, this, [this, seite, figur, haelfte] { setKante(seite, {figur, haelfte}); });
        }
    Auswahlmenue = menue;
    menue->popup(e->globalPosition().toPoint());
}

// The arrow keys only move the focus and return; a digit, K or F changes one part of a copy of the
// side, and setKante decides whether that is a change.
void TKartenbilder::keyPressEvent(QKeyEvent* e)
{
    TKantenbild kante = Satz.Karten[Fokus / 4][Fokus % 4];
    switch (e->key()) {
    case Qt::Key_Right: setFokus((Fokus + 1) % Seiten); return;
    // Seiten is added first because % of a negative number stays negative: from side 0 this leads
    // to 35.
    case Qt::Key_Left: setFokus((Fokus + Seiten - 1) % Seiten); return;
    // Twelve sides are one row of three cards. From the bottom row it wraps to the top one: 26,
    // card 6 on the right, gives 38 % 36 = 2, card 0 on the right.
    case Qt::Key_Down: setFokus((Fokus + 12) % Seiten); return;  // the card below, the same side
    case Qt::Key_Up: setFokus((Fokus + Seiten - 12) % Seiten); return;
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
    // The key codes of the digits follow each other, so 1 to 4 become the figures 0 to 3.
    case Qt::Key_4: kante.Figur = e->key() - Qt::Key_1; break;
    case Qt::Key_K: kante.Haelfte = 1; break;
    case Qt::Key_F: kante.Haelfte = 0; break;
    // Other keys go on to the base class, so the dialog still gets Escape.
    default: QWidget::keyPressEvent(e); return;
    }
    setKante(Fokus, kante);
}

// Tab walks through the sides before it leaves the picture. Forward from 35 or backward from 0 the
// base class takes over, so the focus is not trapped here.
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
    setWindowTitle(QStringLiteral("Karten bearbeiten"));
    imKarten = new TKartenbilder(this);
    imKarten->setSatz(satz);
    laBedienung = new QLabel(QStringLiteral("Klick auf eine Seite: Auswahl aus vier Figuren mit Kopf oder Fuss. "
                                            "Tasten: Tab und Pfeiltasten wählen die Seite, 1 bis 4 die Figur "
                                            "(gelb, rot, blau, grün), K und F die Hälfte."),
                             this);
    laBedienung->setWordWrap(true);
    laLoesungen = new QLabel(this);
    QFont fett = laLoesungen->font();
    fett.setBold(true);
    laLoesungen->setFont(fett);
    laHinweis = new QLabel(this);
    laHinweis->setWordWrap(true);
    laHinweis->setStyleSheet(QStringLiteral("color: #B00000"));

    btOeffnen = new QPushButton(QStringLiteral("Öffnen …"), this);
    btSpeichern = new QPushButton(QStringLiteral("Speichern unter …"), this);
    btUebernehmen = new QPushButton(QStringLiteral("Übernehmen"), this);
    btAbbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    auto* knoepfe = new QHBoxLayout;
    for (QPushButton* b : {btOeffnen, btSpeichern, btUebernehmen, btAbbrechen}) {
        b->setAutoDefault(false);  // Enter on the cards presses nothing
        knoepfe->addWidget(b);
    }
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(imKarten, 0, Qt::AlignHCenter);
    spalte->addWidget(laBedienung);
    spalte->addWidget(laLoesungen);
    spalte->addWidget(laHinweis);
    spalte->addLayout(knoepfe);
    // Keeps the dialog at the size its contents need, so it grows and shrinks as the hint appears
    // and goes.
    spalte->setSizeConstraint(QLayout::SetFixedSize);

    // Only edits in the picture arrive here, since setSatz sends no signal.
    connect(imKarten, &TKartenbilder::geaendert, this, [this] {
        Geaendert = true;
        neuZaehlen();
    });
    connect(btOeffnen, &QPushButton::clicked, this, &TKartenEditor::btOeffnenClick);
    connect(btSpeichern, &QPushButton::clicked, this, &TKartenEditor::btSpeichernClick);
    connect(btUebernehmen, &QPushButton::clicked, this, &TKartenEditor::btUebernehmenClick);
    connect(btAbbrechen, &QPushButton::clicked, this, &TKartenEditor::reject);
    // No signal has come yet, so the first count and hint need this call.
    neuZaehlen();
    imKarten->setFocus();
}

void TKartenEditor::neuZaehlen()
{
    // The slowest sets known take some 10 ms: fast enough to count after every change.
    const TAlleLoesungen alle = alleLoesungen(satz());
    laLoesungen->setText(QStringLiteral("%1 Lösungen (%2 bis auf Drehung des ganzen Feldes)")
                             .arg(alle.Anzahl)
                             .arg(alle.BisAufDrehung));
    const QString text = hinweis(satz());
    laHinweis->setText(text);
    // A hidden label takes no room in the layout.
    laHinweis->setVisible(!text.isEmpty());
}

QString TKartenEditor::hinweis(const TKartensatz& satz)
{
    // In a solved field each of the 12 inner contacts joins a head and a
    // foot of one figure; the 12 border sides may show anything. So the
    // cards need 12 pairs of a head and a foot of the same figure.
    std::array<int32_t, 4> koepfe{}, fuesse{};
    // The condition picks the array, the figure picks the counter in it.
    for (const auto& karte : satz.Karten)
        for (const TKantenbild& k : karte)
            ++(k.Haelfte == 1 ? koepfe : fuesse)[k.Figur];
    int32_t paare = 0, schlimmste = 0;
    for (int32_t f = 0; f < 4; ++f) {
        // A figure with 9 heads and 2 feet gives only 2 pairs.
        paare += std::min(koepfe[f], fuesse[f]);
        // Finds the figure with the largest surplus; on a tie the lower number stays.
        if (std::abs(koepfe[f] - fuesse[f]) > std::abs(koepfe[schlimmste] - fuesse[schlimmste]))
            schlimmste = f;
    }
    // Twelve pairs are necessary but not sufficient, so an empty hint does not promise a solution.
    // With heads 9, 2, 4, 3 and feet 2, 9, 4, 3 there are 2 + 2 + 4 + 3 = 11 pairs, and the hint
    // names figure 0 with 9 heads but only 2 feet.
    if (paare >= 12)
        return {};
    const int32_t k = koepfe[schlimmste], f = fuesse[schlimmste];
    // The larger number comes first. The two differ here: with at most 11 pairs among 36 sides at
    // least 14 sides are left over, so the worst figure has a surplus.
    const QString ungleich = k > f ? QStringLiteral("%1, aber nur %2").arg(stueck(k, "Kopf", "Köpfe"), stueck(f, "Fuß", "Füße"))
                                   : QStringLiteral("%1, aber nur %2").arg(stueck(f, "Fuß", "Füße"), stueck(k, "Kopf", "Köpfe"));
    return QStringLiteral("Köpfe und Füße passen nicht zusammen: %1 hat %2. Die 12 Berührungen im Feld brauchen "
                          "12 Paare aus Kopf und Fuß derselben Figur, diese Karten haben nur %3; so gibt es keine Lösung.")
        .arg(figurName(schlimmste), ungleich)
        .arg(paare);
}

// When loading fails, the cards being edited and their mark stay as they were.
bool TKartenEditor::oeffnen(const QString& datei)
{
    QString fehler;
    const std::optional<TKartensatz> gelesen = TKartensatz::laden(datei, fehler);
    if (!gelesen) {
        melden(fehler);
        return false;
    }
    imKarten->setSatz(*gelesen);
    Geaendert = false;
    // setSatz sends no signal, so the count is renewed here.
    neuZaehlen();
    return true;
}

bool TKartenEditor::speichern(const QString& datei)
{
    QString fehler;
    // The mark is cleared only after a successful write; after a failure reject still asks.
    if (!satz().speichern(datei, fehler)) {
        melden(fehler);
        return false;
    }
    Geaendert = false;
    return true;
}

void TKartenEditor::btOeffnenClick()
{
    // Asks before the dialog for the file, because loading replaces the cards.
    if (Geaendert
        && QMessageBox::question(this, windowTitle(),
                                 QStringLiteral("Die Änderungen an den Karten sind nicht gespeichert. Trotzdem öffnen?"))
               != QMessageBox::Yes)
        return;
    const QString datei = QFileDialog::getOpenFileName(this, QStringLiteral("Karten öffnen"), QString(),
                                                       QString::fromUtf8(TKartensatz::Oeffnenfilter));
    // An empty name means the choice was cancelled.
    if (!datei.isEmpty())
        oeffnen(datei);
}

void TKartenEditor::btSpeichernClick()
{
    QFileDialog dialog(this, QStringLiteral("Karten speichern unter"), QString(), QStringLiteral("Kartensätze (*.json)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added when the name typed has no suffix.
    dialog.setDefaultSuffix(QStringLiteral("json"));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        speichern(dialog.selectedFiles().front());
}

void TKartenEditor::btUebernehmenClick()
{
    // An empty std::function would throw when called, hence the first test. If the receiver
    // returns false, the set still counts as changed; the editor stays open either way.
    if (Uebernehmen && Uebernehmen(satz()))
        Geaendert = false;
}

// Qt also calls this for Escape and for closing the window, so the question covers these ways out
// as well as the button.
void TKartenEditor::reject()
{
    if (!Geaendert) {
        QDialog::reject();
        return;
    }
    // A second attempt brings the open question to the front instead of stacking another.
    if (Nachfrage && Nachfrage->isVisible()) {
        Nachfrage->raise();
        return;
    }
    // The question does not block, so a search running underneath goes on.
    auto* frage = new QMessageBox(QMessageBox::Question, windowTitle(),
                                  QStringLiteral("Die Änderungen an den Karten sind weder gespeichert noch übernommen. "
                                                 "Verwerfen?"),
                                  QMessageBox::NoButton, this);
    QPushButton* verwerfen = frage->addButton(QStringLiteral("Verwerfen"), QMessageBox::DestructiveRole);
    frage->addButton(QStringLiteral("Weiter bearbeiten"), QMessageBox::RejectRole);
    frage->setAttribute(Qt::WA_DeleteOnClose);
    connect(frage, &QMessageBox::finished, this, [this, frage, verwerfen] {
        // The box deletes itself after closing, so the pointer must not be kept.
        Nachfrage = nullptr;
        if (frage->clickedButton() == verwerfen) {
            Geaendert = false;
            // Calls the base class directly, which closes without coming back to the question; any
            // other answer leaves the editor open with its changes.
            QDialog::reject();
        }
    });
    Nachfrage = frage;
    frage->open();
}

// Returns while the message is still showing, so oeffnen and speichern report their failure to the
// caller without waiting for the click.
void TKartenEditor::melden(const QString& text)
{
    auto* meldung = new QMessageBox(QMessageBox::Critical, windowTitle(), text, QMessageBox::Ok, this);
    meldung->setAttribute(Qt::WA_DeleteOnClose);
    meldung->open();
}
