// The card editor: the cards' picture with its mouse and keys and its undo
// stack, the live solution count with the difficulty and the heads-and-feet
// hint, an ambiguous set's solutions and single changes, and the four buttons.
#include "mKartenEditor.h"

#include "mAlleLoesungen.h"
#include "mCode.h"
#include "mEindeutigtext.h"
#include "mFarbe.h"
#include "mFeldmodell.h"
#include "mKopfUndFuss.h"
#include "mSteuerelemente.h"
#include "mLoesungsbild.h"
#include "mSchwierigkeit.h"
#include "mSchwierigkeitstext.h"
#include "mSuchbaumtext.h"
#include "mSuchmaschine.h"
#include "mZellbild.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

namespace {

// The backtracking's tree on a set: from its cards in their starting order.
TSuchbaum backtrackingBaum(const TKartensatz& satz)
{
    // Field and machine live just for this call, and the machine merely points to the field. The
    // tree is therefore returned by value, and the editor's own cards are not touched by the run.
    TFeldmodell feld;
    feld.setKartensatz(satz);
    TSuchmaschine maschine;
    maschine.Feld = &feld;
    maschine.laufen(1, 36);
    return maschine.Suchbaum;
}

constexpr int Z = Zellgroesse;
// Nine cards of four sides. A side is numbered card * 4 + side, from 0 to 35, throughout this
// file.
constexpr int Seiten = 36;

// One step of the undo stack: the whole set before and after, a few hundred bytes.
class TSatzAenderung : public QUndoCommand {
public:
    // Building the step changes nothing yet. QUndoStack::push calls redo at once, and that is what
    // first shows the new set; undo and redo both go through zeigen, so the editor recounts after
    // either.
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

// Sets the cards without an undo step and without the signal. It suits the start; a change by the
// user has to go through aendern, or it could not be taken back and the counts would stay old.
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
    // An equal set makes no step. Choosing the figure a side already has thus leaves the undo
    // stack, its redo steps and the clean mark as they were.
    if (neu != Satz)
        Stapel->push(new TSatzAenderung(this, Satz, neu, text));
}

void TKartenbilder::setKante(int32_t seite, TKantenbild kante)
{
    // The change is made on a copy, since aendern compares the new set with the present one and
    // stores both. Side 14, for example, changes side 2 of card 3.
    TKartensatz neu = Satz;
    neu.Karten[seite / 4][seite % 4] = kante;
    aendern(neu, TKartenEditor::tr("Karte %1 %2").arg(seite / 4).arg(QCoreApplication::translate("Kartensatz", Seitennamen[seite % 4])));
}

void TKartenbilder::setAnsicht(const TAnsicht& ansicht)
{
    Ansicht = ansicht;
    zeichnen();
}

void TKartenbilder::setFokus(int32_t seite)
{
    Fokus = seite;
    zeichnen();
}

int32_t TKartenbilder::seiteVon(QPoint punkt)
{
    const int x = punkt.x(), y = punkt.y();
    // Checked before the divisions: these round towards zero, so a point at -1 would otherwise
    // count as column 0.
    if (x < 0 || y < 0 || x >= 3 * Z || y >= 3 * Z)
        return -1;
    const int32_t karte = (y / Z) * 3 + x / Z;
    const int dx = x % Z, dy = y % Z;
    // Points on the two diagonals belong to no side, and the callers take -1 as a click without
    // effect.
    if (dx == dy || dx + dy == Z)
        return -1;
    // The diagonals split the cell into four triangles. The sum tells the upper left half from the
    // lower right, the comparison then the side: dx 10 and dy 20 near the top left corner give 0
    // (left), dx 20 and dy 10 give 1 (top). In the other half dx > dy means right, otherwise
    // bottom.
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
        figurenWie(zelle, Ansicht);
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
    // A menu still open belongs to the side clicked before; it is closed so that two menus never
    // offer a choice at once.
    if (Auswahlmenue)
        Auswahlmenue->close();
    auto* menue = new QMenu(this);
    menue->setAttribute(Qt::WA_DeleteOnClose);
    const TKantenbild jetzt = Satz.Karten[seite / 4][seite % 4];
    // Eight entries: for each figure first half 1, then half 0, the same values that the keys K
    // and F set.
    for (int32_t figur = 0; figur < 4; ++figur)
        for (int32_t haelfte : {1, 0}) {
            QPixmap farbfeld(16, 16);
            farbfeld.fill(bgrFarbe(farbe(figur, Ansicht.Farbfehlsichtig)));
            QAction* a = menue->addAction(QIcon(farbfeld), QStringLiteral("%1 – %2").arg(figurName(figur),
                                                                                          QLatin1String(kopfFuss(haelfte))));
            a->setCheckable(true);
            a->setChecked(jetzt == TKantenbild{figur, haelfte});
            // Side, figure and half are captured as values, so the entry changes the side that was
            // clicked even if the focus has moved since.
            connect(a, &QAction::triggered, this, [this, seite, figur, haelfte] { setKante(seite, {figur, haelfte}); });
        }
    Auswahlmenue = menue;
    // popup returns at once, where exec would wait here for the choice. The menu deletes itself
    // when it closes.
    menue->popup(e->globalPosition().toPoint());
}

void TKartenbilder::keyPressEvent(QKeyEvent* e)
{
    // A copy of the focused side. The arrow keys return straight away, while the figure and half
    // keys change one part of the copy and fall out of the switch to setKante: key 3 sets figure 2
    // and keeps the half.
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
    // Tab walks through the sides and, unlike the arrows, does not wrap. At side 35 forwards and
    // side 0 backwards the call goes to QWidget, which moves on to the neighbouring widget;
    // without that the keyboard could not leave the cards by Tab.
    if (weiter ? Fokus + 1 < Seiten : Fokus > 0) {
        setFokus(Fokus + (weiter ? 1 : -1));
        return true;
    }
    return QWidget::focusNextPrevChild(weiter);
}

TBilderreihe::TBilderreihe(int32_t anzahl, int32_t groesse, QWidget* parent) : QWidget(parent), Groesse(groesse)
{
    for (int32_t i = 0; i < anzahl; ++i) {
        Bilder.push_back(new QLabel(this));
        Bilder.back()->setFixedSize(groesse, groesse);
        Namen.push_back(new QLabel(this));
        Namen.back()->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    QSizePolicy politik(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Tells the layout to ask heightForWidth, as a narrower row breaks into more lines and needs
    // more height.
    politik.setHeightForWidth(true);
    setSizePolicy(politik);
    zeigen(anzahl);
}

void TBilderreihe::zeigen(int32_t n)
{
    // n must not exceed the number of labels made in the constructor, as resizeEvent indexes them
    // up to Gezeigt.
    Gezeigt = n;
    for (std::size_t i = 0; i < Bilder.size(); ++i) {
        Bilder[i]->setVisible(static_cast<int32_t>(i) < n);
        Namen[i]->setVisible(static_cast<int32_t>(i) < n);
    }
    updateGeometry();
    // When the number of pictures changes but the widget's size does not, Qt sends no resize
    // event. The labels are therefore placed by a direct call with the present size.
    QResizeEvent jetzt(size(), size());
    resizeEvent(&jetzt);
}

int TBilderreihe::zeilenhoehe() const { return Groesse + fontMetrics().height() + Abstand; }

// n columns need n pictures and n - 1 gaps, so one gap is added to the width before dividing. With
// pictures of 100 and gaps of 10, a width of 210 gives 220 / 110 = 2 columns, and 209 gives 1. At
// least one column remains, which also keeps the divisions by the column count valid.
int TBilderreihe::spalten(int breite) const { return std::max(1, (breite + Abstand) / (Groesse + Abstand)); }

QSize TBilderreihe::fuer(int spalten) const
{
    // Rounded up: 5 pictures in 4 columns give (5 + 3) / 4 = 2 lines. With nothing shown, room for
    // one line is still reckoned.
    const int zeilen = (std::max(1, Gezeigt) + spalten - 1) / spalten;
    return {spalten * (Groesse + Abstand) - Abstand, zeilen * zeilenhoehe() - Abstand};
}

QSize TBilderreihe::sizeHint() const { return fuer(4); }

QSize TBilderreihe::minimumSizeHint() const { return fuer(1); }

int TBilderreihe::heightForWidth(int breite) const { return fuer(spalten(breite)).height(); }

void TBilderreihe::resizeEvent(QResizeEvent*)
{
    const int n = spalten(width());
    for (int32_t i = 0; i < Gezeigt; ++i) {
        const QPoint ecke((i % n) * (Groesse + Abstand), (i / n) * zeilenhoehe());
        Bilder[i]->move(ecke);
        Namen[i]->setGeometry(ecke.x(), ecke.y() + Groesse, Groesse, fontMetrics().height());
    }
}

TKartenEditor::TKartenEditor(const TKartensatz& satz, std::function<bool(const TKartensatz&)> uebernehmen,
                             QWidget* parent)
    : QDialog(parent), Uebernehmen(std::move(uebernehmen))
{
    // The texts come from texteSetzen.
    auto* kartenteil = new QWidget;
    imKarten = new TKartenbilder(kartenteil);
    // Set before the signals are connected and past the undo stack, so the editor opens with
    // nothing to undo. The first count comes from texteSetzen.
    imKarten->setSatz(satz);
    laBedienung = new QLabel(kartenteil);
    laBedienung->setWordWrap(true);
    laLoesungen = new QLabel(kartenteil);
    laLoesungen->setWordWrap(true);
    QFont fett = laLoesungen->font();
    fett.setBold(true);
    laLoesungen->setFont(fett);
    laSchwierigkeit = new QLabel(kartenteil);
    laSchwierigkeit->setWordWrap(true);
    laHinweis = new QLabel(kartenteil);
    laHinweis->setWordWrap(true);
    laHinweis->setStyleSheet(QStringLiteral("color: #B00000"));
    laSuchbaum = new QLabel(kartenteil);
    laSuchbaum->setTextFormat(Qt::RichText);
    laCode = new QLabel(kartenteil);
    laCode->setWordWrap(true);
    laCode->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* kartenspalte = new QVBoxLayout(kartenteil);
    kartenspalte->setContentsMargins(0, 0, 0, 0);
    kartenspalte->addWidget(imKarten, 0, Qt::AlignHCenter);
    // The count, below it the difficulty and the search tree's table, each
    // wrapped at the cards' width.
    for (QLabel* l : {laBedienung, laLoesungen, laSchwierigkeit, laSuchbaum, laHinweis, laCode})
        kartenspalte->addWidget(l);
    kartenspalte->addStretch();
    // As wide as the cards: the texts wrap to their width.
    kartenteil->setFixedWidth(imKarten->width());

    gbMehrdeutig = new QGroupBox;
    laVergleich = new QLabel(gbMehrdeutig);
    laVergleich->setWordWrap(true);
    Loesungsbilder = new TBilderreihe(Bilderzahl, Bildgroesse, gbMehrdeutig);
    // The same labels once more, for access by index; they still belong to the row, which places
    // them.
    std::copy(Loesungsbilder->Bilder.begin(), Loesungsbilder->Bilder.end(), imLoesungen.begin());
    std::copy(Loesungsbilder->Namen.begin(), Loesungsbilder->Namen.end(), laLoesungsnamen.begin());
    laEindeutig = new QLabel(gbMehrdeutig);
    laEindeutig->setWordWrap(true);
    laEindeutig->setFont(fett);
    lbVorschlaege = new QListWidget(gbMehrdeutig);
    lbVorschlaege->setWordWrap(true);
    lbVorschlaege->setAlternatingRowColors(true);  // where one line ends and the next begins
    lbVorschlaege->setTextElideMode(Qt::ElideNone);
    lbVorschlaege->setResizeMode(QListView::Adjust);  // the lines wrapped anew as the width changes
    lbVorschlaege->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lbVorschlaege->setMinimumHeight(5 * lbVorschlaege->fontMetrics().height() + 8);
    laKeinVorschlag = new QLabel(gbMehrdeutig);
    laKeinVorschlag->setWordWrap(true);
    laSchritte = new QLabel(gbMehrdeutig);
    laSchritte->setWordWrap(true);
    lbSchritte = new QListWidget(gbMehrdeutig);
    // Wrapped and growing with the window, as the list above.
    lbSchritte->setWordWrap(true);
    lbSchritte->setAlternatingRowColors(true);
    lbSchritte->setTextElideMode(Qt::ElideNone);
    lbSchritte->setResizeMode(QListView::Adjust);
    lbSchritte->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lbSchritte->setMinimumHeight(lbVorschlaege->minimumHeight());
    auto* mehrdeutig = new QVBoxLayout(gbMehrdeutig);
    mehrdeutig->addWidget(laVergleich);
    mehrdeutig->addWidget(Loesungsbilder);
    mehrdeutig->addWidget(laEindeutig);
    mehrdeutig->addWidget(lbVorschlaege, 1);
    mehrdeutig->addWidget(laKeinVorschlag);
    mehrdeutig->addWidget(laSchritte);
    mehrdeutig->addWidget(lbSchritte, 1);

    // Wraps a part in a scroll area, which takes ownership of it. Afterwards the part is reached
    // through the area's widget().
    const auto rollend = [](QWidget* teil) {
        auto* bereich = new QScrollArea;
        bereich->setFrameShape(QFrame::NoFrame);
        bereich->setFocusPolicy(Qt::NoFocus);  // Tab goes to the parts themselves, which it scrolls into sight
        bereich->setWidgetResizable(true);
        bereich->setWidget(teil);
        return bereich;
    };
    Karten = rollend(kartenteil);
    // Of a fixed size (neuZaehlen sets the height); alone in the window, the
    // cards stand in the middle.
    Karten->setWidgetResizable(false);
    Karten->setAlignment(Qt::AlignHCenter);
    Mehrdeutig = rollend(gbMehrdeutig);
    Mehrdeutig->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Teiler = new QSplitter(Qt::Horizontal, this);
    Teiler->setChildrenCollapsible(false);
    Teiler->addWidget(Karten);
    Teiler->addWidget(Mehrdeutig);
    Teiler->setStretchFactor(0, 0);  // the window's width beyond the cards goes to the part
    Teiler->setStretchFactor(1, 1);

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
    spalte->addWidget(Teiler, 1);
    spalte->addLayout(knoepfe);

    // The one way from a change to the counts: a click, a key, undo, redo, a suggestion or an
    // opened file all end in zeigen, whose signal starts the recount.
    connect(imKarten, &TKartenbilder::geaendert, this, &TKartenEditor::neuZaehlen);
    // Geaendert follows the stack's clean mark. Undoing back to the state last saved or applied
    // therefore counts as unchanged again.
    connect(imKarten->Stapel, &QUndoStack::cleanChanged, this, [this](bool sauber) { Geaendert = !sauber; });
    // Later: the click's own handling is over before the list is made anew.
    connect(lbVorschlaege, &QListWidget::itemClicked, this, [this](QListWidgetItem* zeile) {
        // The row serves as index, which holds because mehrdeutigZeigen fills the list and
        // Vorschlaege in the same order and renews them together.
        const TVorschlag& v = Vorschlaege[static_cast<std::size_t>(lbVorschlaege->row(zeile))];
        // The new set is worked out now and handed over as a copy: the recount that follows
        // replaces Vorschlaege, and v would then refer to a suggestion that is gone.
        const TKartensatz neu = v.Aenderung.angewandt(imKarten->Satz);
        QMetaObject::invokeMethod(
            this, [this, neu] { imKarten->aendern(neu, tr("Eindeutig machen")); }, Qt::QueuedConnection);
    });
    connect(lbSchritte, &QListWidget::itemClicked, this, [this](QListWidgetItem* zeile) {
        const TSchritt& schritt = Schritte[static_cast<std::size_t>(lbSchritte->row(zeile))];
        // As above, computed before the delayed call, because the recount replaces Schritte too.
        const TKartensatz neu = schritt.Aenderung.angewandt(imKarten->Satz);
        QMetaObject::invokeMethod(
            this, [this, neu] { imKarten->aendern(neu, tr("Schritt zur Eindeutigkeit")); }, Qt::QueuedConnection);
    });
    connect(btOeffnen, &QPushButton::clicked, this, &TKartenEditor::btOeffnenClick);
    connect(btSpeichern, &QPushButton::clicked, this, &TKartenEditor::btSpeichernClick);
    connect(btUebernehmen, &QPushButton::clicked, this, &TKartenEditor::btUebernehmenClick);
    connect(btAbbrechen, &QPushButton::clicked, this, &TKartenEditor::reject);
    // Has to come before ersteGroesse, which measures the parts with their texts in place.
    texteSetzen();
    imKarten->setFocus();
    ersteGroesse();
}

void TKartenEditor::ersteGroesse()
{
    // Both parts at their full size, side by side, whether the part for an
    // ambiguous set shows now or later: the cards with their texts at the
    // cards' width, the part four pictures wide.
    QWidget* kartenteil = Karten->widget();
    // Room for a vertical scroll bar is reserved on both sides, so that one appearing later does
    // not cover the content or force sideways scrolling.
    const int balken = Karten->verticalScrollBar()->sizeHint().width();
    const int links = kartenteil->width() + balken;
    const int rechts = gbMehrdeutig->sizeHint().width() + balken;
    // The taller part decides the height, each measured at the width it will really have, since
    // wrapped texts grow taller as they get narrower.
    const int hoehe = std::max(kartenteil->heightForWidth(kartenteil->width()), gbMehrdeutig->heightForWidth(rechts - balken));
    const QMargins rand = layout()->contentsMargins();
    const int knoepfe = btOeffnen->sizeHint().height() + layout()->spacing();
    QSize groesse(rand.left() + links + Teiler->handleWidth() + rechts + rand.right(),
                  rand.top() + hoehe + knoepfe + rand.bottom());
    // As far as the screen's free area allows, less the frame its window
    // has (the frame of this one is only known once it shows).
    const QWidget* fenster = parentWidget() ? parentWidget()->window() : this;
    if (const QScreen* bildschirm = fenster->screen())
        groesse = groesse.boundedTo(bildschirm->availableGeometry().size()
                                    - (fenster->frameGeometry().size() - fenster->geometry().size()));
    resize(groesse);
    Teiler->setSizes({links, groesse.width()});
    // The part scrolls up and down, never sideways.
    Mehrdeutig->setMinimumWidth(gbMehrdeutig->minimumSizeHint().width() + balken);
}

void TKartenEditor::texteSetzen()
{
    setWindowTitle(tr("Karten bearbeiten"));
    laBedienung->setText(tr("Klick auf eine Seite: Auswahl aus vier Figuren mit Kopf oder Fuss. Tasten: Tab und "
                            "Pfeiltasten wählen die Seite, 1 bis 4 die Figur (gelb, rot, blau, grün), K und F die "
                            "Hälfte; Strg+Z nimmt eine Änderung zurück."));
    gbMehrdeutig->setTitle(tr("Mehr als eine Lösung"));
    imKarten->setAccessibleName(tr("Karten des Satzes"));
    // Takes the text of laBedienung, so that label has to be translated first.
    imKarten->setAccessibleDescription(laBedienung->text());
    lbVorschlaege->setAccessibleName(tr("Eindeutig machen"));
    lbSchritte->setAccessibleName(tr("Schritt für Schritt"));
    for (int32_t i = 0; i < Bilderzahl; ++i)
        laLoesungsnamen[i]->setText(tr("Lösung %1").arg(i + 1));
    laEindeutig->setText(tr("Eindeutig machen: eine Änderung an der ersten Lösung, nach der sie die einzige ist "
                            "(ein Klick führt sie aus)"));
    laKeinVorschlag->setText(tr("Keine einzelne Änderung macht die erste Lösung zur einzigen."));
    laCode->setToolTip(tr("Mit diesem Code lässt sich der Satz weitergeben: „Optionen“ → „Rätsel aus Code …“ oder "
                          "oplin --karten oplin:CODE"));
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
    // The counts, the hint and the suggestions are sentences too; counting again is what puts them
    // into the new language.
    neuZaehlen();
}

void TKartenEditor::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        texteSetzen();
    QDialog::changeEvent(e);
}

void TKartenEditor::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A spontaneous event comes from the window system, for instance on restoring a minimised
    // window. Such a window stays where the user put it; just a show by the program moves it.
    if (!e->spontaneous())
        insFreieRuecken(*this);
}

TKartenEditor::~TKartenEditor()
{
    // The undo stack outlives this part of the editor and reports once more
    // as it empties itself.
    disconnect(imKarten->Stapel, nullptr, this, nullptr);
}

void TKartenEditor::setAnsicht(const TAnsicht& ansicht)
{
    // The recount is needed although the cards are the same: the pictures of the solutions are
    // drawn with the view stored here, so it has to be set first.
    imKarten->setAnsicht(ansicht);
    neuZaehlen();
}

void TKartenEditor::neuZaehlen()
{
    // The slowest sets known take some 10 ms: fast enough to count after every change.
    const TAlleLoesungen alle = alleLoesungen(satz());
    laLoesungen->setText(tr("%1 Lösungen (%2 bis auf Drehung des ganzen Feldes)")
                             .arg(alle.Anzahl)
                             .arg(alle.BisAufDrehung));
    laSchwierigkeit->setText(schwierigkeitText(schwierigkeit(satz())));
    // Two trees on the same set side by side: the one of the step by step backtracking, and the
    // one that came with the count of all solutions.
    laSuchbaum->setText(suchbaumTabelle(backtrackingBaum(satz()), alle.Baum));
    const QString text = kopfFussHinweis(satz());
    laHinweis->setText(text);
    // An empty label would still take up height in the column, so it is hidden before the height
    // is measured below.
    laHinweis->setVisible(!text.isEmpty());
    laCode->setText(tr("Rätselcode: %1").arg(code(satz())));
    // As high as the texts below the cards wrap at the cards' width.
    QWidget* kartenteil = Karten->widget();
    // Must follow all the texts above. The scroll area does not resize this part, so without a new
    // height longer texts would be cut off.
    kartenteil->setFixedHeight(kartenteil->heightForWidth(kartenteil->width()));
    mehrdeutigZeigen(alle);
}

void TKartenEditor::mehrdeutigZeigen(const TAlleLoesungen& alle)
{
    // Decided by the count up to rotation: turning the whole field turns one solution into others,
    // which does not make a set ambiguous.
    const bool mehrdeutig = alle.BisAufDrehung > 1;
    Mehrdeutig->setVisible(mehrdeutig);
    gbMehrdeutig->setVisible(mehrdeutig);
    Vorschlaege = mehrdeutig ? eindeutigMachen(satz(), alle) : std::vector<TVorschlag>{};
    // The steps are sought just when no single change makes the first solution the sole one.
    // Otherwise the list stays empty, and it is hidden below.
    Schritte = mehrdeutig && Vorschlaege.empty() ? schritteZurEindeutigkeit(satz(), alle) : std::vector<TSchritt>{};
    // Emptied before the early return as well, so that no row is left without its entry in
    // Vorschlaege or Schritte.
    lbVorschlaege->clear();
    lbSchritte->clear();
    if (!mehrdeutig)
        return;
    // Bounded by both the labels there are and the solutions listed. The heading below then says
    // whether these are all of them or the first few.
    const int32_t bilder = std::min<int32_t>(Bilderzahl, static_cast<int32_t>(alle.Liste.size()));
    const QString welche = alle.BisAufDrehung > bilder
                               ? tr("Die ersten %1 von %2 Lösungen").arg(bilder).arg(alle.BisAufDrehung)
                               : tr("Die %1 Lösungen").arg(bilder);
    laVergleich->setText(tr("%1 nebeneinander, die erste zuerst; violett markiert sind die Berührungen, an denen "
                            "andere Kartenseiten aneinanderstoßen als in der ersten.")
                             .arg(welche));
    // Each solution is compared with the first. The first is compared with itself as well, which
    // spares it a case of its own.
    for (int32_t i = 0; i < bilder; ++i)
        imLoesungen[i]->setPixmap(QPixmap::fromImage(
            loesungsbild(satz(), alle.Liste[i], abweichungen(alle.Liste.front(), alle.Liste[i]), Bildgroesse,
                         imKarten->Ansicht)));
    Loesungsbilder->zeigen(bilder);
    for (const TVorschlag& v : Vorschlaege)
        lbVorschlaege->addItem(vorschlagText(satz(), v));
    lbVorschlaege->setVisible(!Vorschlaege.empty());
    laKeinVorschlag->setVisible(Vorschlaege.empty());
    for (const TSchritt& schritt : Schritte)
        lbSchritte->addItem(schrittText(satz(), schritt));
    laSchritte->setText(Schritte.empty() ? tr("Auch keine einzelne Änderung verringert die Zahl der Lösungen.")
                                         : tr("Schritt für Schritt: die Änderungen, nach denen am wenigsten Lösungen "
                                              "bleiben (bis auf Drehung; ein Klick führt sie aus)"));
    // Shown as soon as there is no suggestion, even without steps, because the label then says
    // that no single change lowers the number either.
    laSchritte->setVisible(Vorschlaege.empty());
    lbSchritte->setVisible(!Schritte.empty());
}

// The leading :: picks the free function. Without it the name would mean this method, which would
// call itself without end.
QString TKartenEditor::vorschlagText(const TKartensatz& satz, const TVorschlag& v) { return ::vorschlagText(satz, v); }

bool TKartenEditor::oeffnen(const QString& datei)
{
    QString fehler;
    const std::optional<TKartensatz> gelesen = TKartensatz::laden(datei, fehler);
    if (!gelesen) {
        melden(fehler);
        return false;
    }
    // Opening is a step of its own and can be undone. The clean mark has to come after it: the
    // other way round, the push would make the file just opened count as changed. If reading
    // fails, cards and stack stay as they were.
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
    // Marked clean only once the file is written; after a failed write the changes still count as
    // unsaved, and closing asks about them.
    imKarten->Stapel->setClean();
    merken(datei);
    return true;
}

void TKartenEditor::merken(const QString& datei)
{
    // A lone "-" stands for a standard stream and not for a file, so it is not reported as a file
    // used.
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
    // The name is empty when the file dialog was cancelled; the cards then stay as they are.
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
    // The callback decides: without one, or when it returns false, the changes go on counting as
    // not applied. The editor stays open in either case.
    if (Uebernehmen && Uebernehmen(satz()))
        imKarten->Stapel->setClean();
}

void TKartenEditor::reject()
{
    if (!Geaendert) {
        QDialog::reject();
        return;
    }
    // The question leaves the editor's code running, so a second request to close can arrive while
    // it is open. It is then brought to the front and not asked twice.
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
    // Just the button verwerfen closes the editor; Escape or the other button merely ends the
    // question. The clean mark resets Geaendert, so the discarded changes do not raise the
    // question again.
    connect(frage, &QMessageBox::finished, this, [this, frage, verwerfen] {
        Nachfrage = nullptr;
        if (frage->clickedButton() == verwerfen) {
            imKarten->Stapel->setClean();
            // Calls the base class directly, as the decision has been made and this class's own
            // reject would check again.
            QDialog::reject();
        }
    });
    Nachfrage = frage;
    frage->open();
}

void TKartenEditor::melden(const QString& text)
{
    // Opened without blocking, so the caller returns at once, and the box deletes itself when
    // closed. It must therefore live on the heap.
    auto* meldung = new QMessageBox(QMessageBox::Critical, windowTitle(), text, QMessageBox::Ok, this);
    meldung->setAttribute(Qt::WA_DeleteOnClose);
    meldung->open();
}
