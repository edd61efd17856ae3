// The dialog that generates a new puzzle, from nothing or around the sides
// of the card editor's set.
#include "mErzeugenDialog.h"

#include "mKartenEditor.h"
#include "mNamen.h"
#include "mUhr.h"
#include "mVorgabetext.h"
#include "mVorlesen.h"
#include "mZellbild.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QThread>
#include <QVBoxLayout>

namespace {

// Lets the user choose a difficulty and a seed, and with a given set also which of its sides stay,
// and turns that into a finished puzzle. The side picker keeps its choice as one flag per side and
// redraws an image in memory after each change, which painting then only scales down. The dialog
// reads those flags when the search is asked for and takes one of two paths: a direct call that
// blocks, or a thread that completes the open sides. Both paths store the result before accepting,
// so a caller can read it as soon as the dialog is accepted. While the thread pointer is set the
// inputs are locked, and the thread must be ended before the dialog goes.
constexpr int Z = Zellgroesse;

// The triangle of side s of the cell at o, in the cell's pixels.
QPolygon dreieck(QPoint o, int32_t s)
{
    const QPoint mitte = o + QPoint(Z / 2, Z / 2);
    // Corners run clockwise from the top left, so side s joins corner s - 1 to corner s: side 0
    // takes corners 3 and 0, the left edge. The numbering matches what seiteVon returns.
    const QPoint ecken[4] = {o, o + QPoint(Z, 0), o + QPoint(Z, Z), o + QPoint(0, Z)};
    // left: top-left, bottom-left; top: top-left, top-right; right; bottom
    const int a[4] = {3, 0, 1, 2}, b[4] = {0, 1, 2, 3};
    return QPolygon({ecken[a[s]], ecken[b[s]], mitte});
}

}  // namespace

TSeitenwahl::TSeitenwahl(QWidget* parent) : QWidget(parent), Bild(Bildgroesse, Bildgroesse, QImage::Format_RGB32)
{
    setFixedSize(Groesse, Groesse);
    setFocusPolicy(Qt::StrongFocus);
    // The flags start out all false; this sets them to true and also draws the first picture.
    // Nobody is connected to geaendert yet.
    alleBehalten(true);
}

void TSeitenwahl::setSatz(const TKartensatz& satz)
{
    Satz = satz;
    zeichnen();
}

void TSeitenwahl::setAnsicht(const TAnsicht& ansicht)
{
    Ansicht = ansicht;
    zeichnen();
}

void TSeitenwahl::alleBehalten(bool behalten)
{
    for (auto& karte : Behalten)
        karte.fill(behalten);
    zeichnen();
    emit geaendert();
}

void TSeitenwahl::umschalten(int32_t seite)
{
    // The number packs card and side: 14 is card 3, side 2. It must lie in 0 to 35, as nothing
    // here checks it.
    Behalten[seite / 4][seite % 4] = !Behalten[seite / 4][seite % 4];
    zeichnen();
    emit geaendert();
}

void TSeitenwahl::setFokus(int32_t seite)
{
    Fokus = seite;
    zeichnen();
}

int32_t TSeitenwahl::seiteVon(QPoint punkt)
{
    // Back to the 500 pixels of the cards, then as the card editor finds a side.
    return TKartenbilder::seiteVon(QPoint(punkt.x() * Bildgroesse / Groesse, punkt.y() * Bildgroesse / Groesse));
}

void TSeitenwahl::zeichnen()
{
    Bild.fill(Qt::white);
    for (int32_t k = 0; k < 9; ++k) {
        TZellbild zelle;
        zelle.Kanten = Satz.Karten[k];
        zelle.Nummer = k;
        // Focus is drawn just while the widget has it, so the two focus events below have to draw
        // anew.
        figurenWie(zelle, Ansicht);
        // With the keyboard's focus: its card looks selected, its side shaded.
        zelle.Gewaehlt = hasFocus() && Fokus / 4 == k;
        if (zelle.Gewaehlt)
            zelle.Schattiert[Fokus % 4] = true;
        zelleZeichnen(Bild, QPoint((k % 3) * Z, (k / 3) * Z), zelle);
    }
    // An open side: its half covered by grey hatching.
    QPainter p(&Bild);
    p.setPen(Qt::NoPen);
    for (int32_t k = 0; k < 9; ++k)
        for (int32_t s = 0; s < 4; ++s)
            if (!Behalten[k][s]) {
                const QPolygon d = dreieck(QPoint((k % 3) * Z, (k / 3) * Z), s);
                // Two passes: the plain grey hides the figure, and the pattern, whose gaps are
                // transparent, draws its lines on top. With the pattern alone the figure would
                // show through.
                p.setBrush(QColor(235, 235, 235));
                p.drawPolygon(d);
                p.setBrush(QBrush(QColor(150, 150, 150), Qt::BDiagPattern));
                p.drawPolygon(d);
            }
    // The outlines and diagonals over the hatching, as the cells have them.
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    for (int32_t k = 0; k < 9; ++k) {
        const QRect zelle((k % 3) * Z, (k / 3) * Z, Z, Z);
        p.drawRect(zelle);
        p.drawLine(zelle.topLeft(), zelle.topLeft() + QPoint(Z, Z));
        p.drawLine(zelle.topLeft() + QPoint(Z, 0), zelle.topLeft() + QPoint(0, Z));
    }
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(0, 0, Bild.width() - 1, Bild.height() - 1));
    // Renewed with every drawing, so the spoken description follows both a moved focus and a
    // switched side.
    const int32_t k = Fokus / 4;
    setAccessibleDescription((Behalten[k][Fokus % 4] ? tr("Karte %1, %2: behalten") : tr("Karte %1, %2: offen"))
                                 .arg(k)
                                 .arg(seitenwort(Fokus % 4)));
    update();
}

void TSeitenwahl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect(), Bild);
}

void TSeitenwahl::mousePressEvent(QMouseEvent* e)
{
    const int32_t seite = seiteVon(e->position().toPoint());
    if (e->button() != Qt::LeftButton || seite < 0)
        return;
    // Set directly and not through setFokus, because umschalten draws anyway; so a click draws
    // once.
    Fokus = seite;
    umschalten(seite);
}

void TSeitenwahl::keyPressEvent(QKeyEvent* e)
{
    constexpr int32_t Seiten = 36;
    switch (e->key()) {
    // The remainder makes the keys wrap: right from 35 gives 0, and down from 26 (card 6, side 2)
    // gives 38 % 36 = 2, the same side of card 0. The steps back add 36 first so that the
    // remainder is never negative.
    case Qt::Key_Right: setFokus((Fokus + 1) % Seiten); return;
    case Qt::Key_Left: setFokus((Fokus + Seiten - 1) % Seiten); return;
    case Qt::Key_Down: setFokus((Fokus + 12) % Seiten); return;  // the card below, the same side
    case Qt::Key_Up: setFokus((Fokus + Seiten - 12) % Seiten); return;
    case Qt::Key_Space: umschalten(Fokus); return;
    default: QWidget::keyPressEvent(e); return;
    }
}

void TSeitenwahl::focusInEvent(QFocusEvent* e)
{
    zeichnen();
    QWidget::focusInEvent(e);
}

void TSeitenwahl::focusOutEvent(QFocusEvent* e)
{
    zeichnen();
    QWidget::focusOutEvent(e);
}

TErzeugenDialog::TErzeugenDialog(QWidget* parent) : QDialog(parent)
{
    // The texts come from texteSetzen.
    cbSchwierigkeit = new QComboBox(this);
    for (TStufe stufe : {TStufe::Leicht, TStufe::Mittel, TStufe::Schwer, TStufe::Beliebig})
        cbSchwierigkeit->addItem(QString(), static_cast<int>(stufe));
    // The second entry of the list above, Mittel.
    cbSchwierigkeit->setCurrentIndex(1);
    // A short random seed to begin with: the same seed gives the same set again.
    edSeed = new QLineEdit(QString::number(QRandomGenerator::global()->bounded(1, 1000000)), this);
    // The pattern limits typing to digits, not to the range: twenty nines pass here, yet exceed 64
    // bits. Such an entry is caught by seed(), which then returns nothing and leaves btErzeugen
    // disabled.
    edSeed->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,20}")), edSeed));
    cbVorlage = new QCheckBox(this);
    imSeiten = new TSeitenwahl(this);
    btAlle = new QPushButton(this);
    btKeine = new QPushButton(this);
    for (QPushButton* b : {btAlle, btKeine})
        b->setAutoDefault(false);
    laMeldung = new QLabel(this);
    laMeldung->setWordWrap(true);
    laMeldung->setFixedWidth(2 * TSeitenwahl::Groesse);
    btErzeugen = new QPushButton(this);
    btErzeugen->setDefault(true);
    btAbbrechen = new QPushButton(this);

    auto* formular = new QFormLayout;
    laSchwierigkeit = new QLabel(this);
    laSeed = new QLabel(this);
    formular->addRow(laSchwierigkeit, cbSchwierigkeit);
    formular->addRow(laSeed, edSeed);
    laSchwierigkeit->setBuddy(cbSchwierigkeit);  // which names the field for assistive technology
    laSeed->setBuddy(edSeed);
    auto* wahl = new QHBoxLayout;
    wahl->addWidget(imSeiten);
    auto* wahlknoepfe = new QVBoxLayout;
    wahlknoepfe->addWidget(btAlle);
    wahlknoepfe->addWidget(btKeine);
    wahlknoepfe->addStretch();
    wahl->addLayout(wahlknoepfe);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(btErzeugen);
    knoepfe->addWidget(btAbbrechen);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(formular);
    spalte->addWidget(cbVorlage);
    spalte->addLayout(wahl);
    spalte->addWidget(laMeldung);
    spalte->addLayout(knoepfe);
    // The window follows its layout's size hint, so it grows and shrinks as zustandSetzen shows or
    // hides the picture and its buttons.
    spalte->setSizeConstraint(QLayout::SetFixedSize);
    // Without a set to start from, the dialog is as small as ever.
    cbVorlage->hide();

    connect(edSeed, &QLineEdit::textChanged, this, &TErzeugenDialog::zustandSetzen);
    connect(cbVorlage, &QCheckBox::toggled, this, &TErzeugenDialog::zustandSetzen);
    connect(imSeiten, &TSeitenwahl::geaendert, this, [this] { laMeldung->clear(); });
    connect(btAlle, &QPushButton::clicked, this, [this] { imSeiten->alleBehalten(true); });
    connect(btKeine, &QPushButton::clicked, this, [this] { imSeiten->alleBehalten(false); });
    connect(btErzeugen, &QPushButton::clicked, this, &TErzeugenDialog::btErzeugenClick);
    connect(btAbbrechen, &QPushButton::clicked, this, &TErzeugenDialog::reject);
    texteSetzen();
    zustandSetzen();
}

// The thread writes to Gefunden and reads Stopp, both members, so it has to end before they are
// destroyed.
TErzeugenDialog::~TErzeugenDialog() { sucheBeenden(); }

void TErzeugenDialog::texteSetzen()
{
    setWindowTitle(tr("Neues Rätsel erzeugen"));
    for (int i = 0; i < cbSchwierigkeit->count(); ++i) {
        // The stage comes from the entry's data and not from its position, so the entries may be
        // reordered without touching this loop.
        const auto stufe = static_cast<TStufe>(cbSchwierigkeit->itemData(i).toInt());
        const TGradbereich grade = gradbereich(stufe);
        cbSchwierigkeit->setItemText(i, stufenname(stufe));
        cbSchwierigkeit->setItemData(i, tr("Schwierigkeit %1 bis %2 von 10").arg(grade.Von).arg(grade.Bis),
                                     Qt::ToolTipRole);
    }
    btErzeugen->setText(tr("Erzeugen"));
    btAbbrechen->setText(tr("Abbrechen"));
    laSchwierigkeit->setText(tr("Schwierigkeit:"));
    laSeed->setText(tr("Seed:"));
    cbVorlage->setText(tr("Vom Satz im Karteneditor ausgehen und die gewählten Seiten behalten"));
    imSeiten->setToolTip(tr("Ein Klick auf eine Seite behält sie oder lässt sie offen (schraffiert); die offenen "
                            "Seiten werden zu einem Satz mit genau einer Lösung ergänzt."));
    imSeiten->setAccessibleName(tr("Seiten, die bleiben"));
    imSeiten->setWhatsThis(tr("Die Pfeiltasten wählen eine Seite, die Leertaste behält sie oder lässt sie offen."));
    btAlle->setText(tr("Alle behalten"));
    btKeine->setText(tr("Alle offen"));
}

void TErzeugenDialog::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        texteSetzen();
    QDialog::changeEvent(e);
}

void TErzeugenDialog::zustandSetzen()
{
    // isHidden asks whether the box itself was hidden. isVisible would also be false as long as
    // the dialog has not been shown, and this runs from the constructor on.
    const bool vorlage = !cbVorlage->isHidden() && cbVorlage->isChecked();
    imSeiten->setVisible(vorlage);
    btAlle->setVisible(vorlage);
    btKeine->setVisible(vorlage);
    laMeldung->setVisible(vorlage);
    for (QWidget* w : std::initializer_list<QWidget*>{cbSchwierigkeit, edSeed, cbVorlage, imSeiten, btAlle, btKeine})
        w->setEnabled(!sucht());
    btErzeugen->setEnabled(seed().has_value() && !sucht());
}

void TErzeugenDialog::setVorlage(const TKartensatz& satz)
{
    // Replaces the cards but leaves the flags in Behalten alone: sides opened earlier stay open
    // for the new set too.
    imSeiten->setSatz(satz);
    cbVorlage->show();
    zustandSetzen();
}

std::optional<TVorgabe> TErzeugenDialog::vorgabe() const
{
    if (cbVorlage->isHidden() || !cbVorlage->isChecked())
        return std::nullopt;
    return vorgabeAus(imSeiten->Satz, imSeiten->Behalten);
}

TStufe TErzeugenDialog::stufe() const { return static_cast<TStufe>(cbSchwierigkeit->currentData().toInt()); }

std::optional<uint64_t> TErzeugenDialog::seed() const
{
    // The flag turns false for an empty field and for numbers above 18446744073709551615; 0 is a
    // good seed.
    bool zahl = false;
    const uint64_t wert = edSeed->text().toULongLong(&zahl);
    return zahl ? std::optional(wert) : std::nullopt;
}

void TErzeugenDialog::btErzeugenClick()
{
    const std::optional<uint64_t> s = seed();
    if (!s || sucht())
        return;
    if (const std::optional<TVorgabe> v = vorgabe()) {
        suchen(*v, *s);
        return;
    }
    // Well under half a second; the window does not take messages meanwhile.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Stored before accept, and the cursor is restored first, as an override cursor applies to the
    // whole application until it is taken back.
    Ergebnis = erzeugen(stufe(), *s);
    QApplication::restoreOverrideCursor();
    accept();
}

void TErzeugenDialog::suchen(const TVorgabe& vorgabe, uint64_t seed)
{
    // It may take up to the time limit: in a thread of its own, so that the
    // window goes on, and "Abbrechen" ends it at its next check.
    Stopp = false;
    // Read here, in the window's thread, since the worker must not touch the combo box.
    const TStufe s = stufe();
    // The clock counts microseconds: 10 seconds add 10000000. The widening comes before the
    // multiplication, so the product is formed in 64 bits.
    const int64_t ende = Uhr::mikro() + int64_t{Zeitlimit} * 1000000;
    // The prescription, stage and seed are captured as copies, because the references passed in
    // may be gone while the thread still runs. Just Gefunden and Stopp are shared through this.
    Suche = QThread::create([this, vorgabe, s, seed, ende] {
        Gefunden = ergaenzen(vorgabe, s, seed, [this, ende] { return Stopp.load() || Uhr::mikro() >= ende; });
    });
    // With this as context the function runs in the window's thread after the search has ended, so
    // it may read Gefunden and touch widgets. Suche is cleared before zustandSetzen, which would
    // otherwise still see a search and keep the inputs locked.
    connect(Suche, &QThread::finished, this, [this] {
        Suche->deleteLater();
        Suche = nullptr;
        zustandSetzen();
        if (Gefunden.Erzeugt) {
            Ergebnis = *Gefunden.Erzeugt;
            laMeldung->clear();
            accept();
            return;
        }
        laMeldung->setText(Stopp ? QString() : ergaenzungFehlerText(Gefunden, stufe(), Zeitlimit));
    });
    laMeldung->setText(tr("Suche eine Ergänzung mit genau einer Lösung …"));
    Suche->start();
    // Comes after Suche is set, so that the inputs and btErzeugen are locked; btAbbrechen stays
    // usable.
    zustandSetzen();
}

void TErzeugenDialog::sucheBeenden()
{
    if (!Suche)
        return;
    // What it finds no longer counts.
    disconnect(Suche, nullptr, this, nullptr);
    // The flag has to be set before the wait, or the wait could last until the time limit. The
    // wait itself blocks the window until the search makes its next check, and only a finished
    // thread may be deleted.
    Stopp = true;
    Suche->wait();
    delete Suche;
    Suche = nullptr;
}

void TErzeugenDialog::reject()
{
    // Escape comes here as well as btAbbrechen. Ending the search first makes sucht() false, so
    // zustandSetzen unlocks the inputs for the next time the dialog is shown.
    sucheBeenden();
    laMeldung->clear();
    zustandSetzen();
    QDialog::reject();
}
