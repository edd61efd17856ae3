// The main window's controls at their places and its menus; their texts come
// from texteSetzen.
#include "mOplin.h"

#include "mFarbe.h"
#include "mSchrift.h"

#include <QMenuBar>

#include <algorithm>

namespace {

// A rule drawn as text: 29 underscores, shared by the three dividing labels in layoutAufbauen.
const QString Strich = QString(29, QLatin1Char('_'));

// Hands back the same pointer in its own type, so a helper can make, place and return a control in
// one expression. The position counts from the parent's corner, not the window's.
template <typename W>
W* platziere(W* w, int links, int oben, int breite, int hoehe)
{
    w->setGeometry(links, oben, breite, hoehe);
    return w;
}

// A label at its stated place that sizes itself to its text: it grows where
// the fallback font is wider than the original one, instead of clipping.
TBeschriftung* beschriftung(QWidget* eltern, const QString& text, const QFont& font, int links, int oben, int breite,
                            int hoehe)
{
    auto* l = new TBeschriftung(text, eltern);
    l->setFont(font);
    l->move(links, oben);
    l->setMindestgroesse(QSize(breite, hoehe));
    return l;
}

// The searches rewrite the field total on almost every turn and the brute
// force's counter once per arrangement. Plain text of a fixed size with a
// name of its own only repaints: no look for markup, no new layout of the
// parent, no renaming for accessibility tools each time.
void schnelleAnzeige(QLabel* l, int breite, const QString& name)
{
    // The height is frozen at what the label has at this moment, so font and minimum size must be
    // set before this call.
    l->setFixedSize(breite, l->height());
    l->setTextFormat(Qt::PlainText);
    l->setAccessibleName(name);
}

TBild* bild(QWidget* eltern, const QString& datei, int links, int oben, int breite, int hoehe)
{
    auto* b = new TBild(eltern);
    b->setBild(TBild::mitVarianten(datei));
    b->setCursor(Qt::PointingHandCursor);
    return platziere(b, links, oben, breite, hoehe);
}

// A click still gives the field the focus, so its value can be selected and copied although it
// can't be edited.
QLineEdit* anzeigefeld(QWidget* eltern, int links, int oben, int breite, int hoehe)
{
    auto* e = new QLineEdit(eltern);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::ClickFocus);  // no tab stop
    e->setFont(verdana(11));
    // A value wider than the field is shown whole as its tool tip.
    QObject::connect(e, &QLineEdit::textChanged, e, [e](const QString& text) {
        // The comparison is strict: a text that just fits gets no tip, and the empty string
        // removes the tip of an earlier, longer value. It runs only when the text changes, not
        // when the font or the field's width does.
        e->setToolTip(e->fontMetrics().horizontalAdvance(text) > platzFuerText(*e) ? text : QString());
    });
    return platziere(e, links, oben, breite, hoehe);
}

// The button keeps Qt's usual focus policy; callers that want no tab stop change it afterwards.
QPushButton* knopf(QWidget* eltern, const QString& text, int links, int oben, int breite, int hoehe)
{
    auto* k = new QPushButton(text, eltern);
    k->setFont(verdana(11));
    return platziere(k, links, oben, breite, hoehe);
}

// The menu owns the new action. Setting the check mark here sets off no handler, as nothing is
// connected to the action yet.
QAction* eintrag(QMenu* menue, bool haken)
{
    QAction* a = menue->addAction(QString());
    a->setCheckable(true);
    a->setChecked(haken);
    return a;
}

}  // namespace

// The check marks and the tempo chosen here are the start state. einstellungenZuruecksetzen sets
// the same values again by hand, so a default changed here must be changed there too. Remembered
// settings replace them in einstellungenAnwenden.
void TOplin::menueAufbauen()
{
    // The texts come from texteSetzen.
    miAnsicht = menuBar()->addMenu(QString());
    miNummer = eintrag(miAnsicht, true);
    miPasszahl = eintrag(miAnsicht, true);
    miSeiten = eintrag(miAnsicht, true);
    // A divider made of text rather than a Qt separator; it is disabled so that it can't be
    // chosen.
    N1 = miAnsicht->addAction(QString(14, QLatin1Char('_')));
    N1->setEnabled(false);
    miEntwickler = eintrag(miAnsicht, false);
    // The figures told apart without colour, below the stated items.
    miAnsicht->addSeparator();
    miSymbole = eintrag(miAnsicht, false);
    miFarbfehlsichtig = eintrag(miAnsicht, false);
    miAnsicht->addSeparator();
    miZuschauen = eintrag(miAnsicht, false);
    miTempo = miAnsicht->addMenu(QString());
    // An action group is exclusive by default: choosing one tempo takes the check mark from the
    // one before.
    agTempo = new QActionGroup(miTempo);
    for (const int32_t tempo : Tempi) {
        QAction* a = eintrag(miTempo, tempo == 10);
        // The number travels with the action, so the tempo never has to be read back from the
        // entry's text.
        a->setData(tempo);
        agTempo->addAction(a);
    }
    // Holding and stepping through a watched run, and the panel of its steps' lines.
    miAnhalten = eintrag(miAnsicht, false);
    miAnhalten->setShortcut(Qt::Key_F8);
    // Holding is a state and has a check mark; the two steps are single commands and therefore
    // plain actions.
    miEinzelschritt = miAnsicht->addAction(QString());
    miEinzelschritt->setShortcut(Qt::Key_F10);
    miSchrittZurueck = miAnsicht->addAction(QString());
    miSchrittZurueck->setShortcut(Qt::SHIFT | Qt::Key_F10);
    miSchritte = eintrag(miAnsicht, false);
    miAnsicht->addSeparator();
    miWettlauf = miAnsicht->addAction(QString());
    miVergleichen = miAnsicht->addAction(QString());
    miAnsicht->addSeparator();
    miSprache = miAnsicht->addMenu(QString());
    // Exclusive like the tempo group, but neither language is checked while the menu is built.
    agSprache = new QActionGroup(miSprache);
    // Each language is named in its own words, whichever is chosen.
    miDeutsch = eintrag(miSprache, false);
    miDeutsch->setText(QStringLiteral("Deutsch"));
    miDeutsch->setData(static_cast<int>(TSprache::Deutsch));
    miEnglisch = eintrag(miSprache, false);
    miEnglisch->setText(QStringLiteral("English"));
    miEnglisch->setData(static_cast<int>(TSprache::Englisch));
    agSprache->addAction(miDeutsch);
    agSprache->addAction(miEnglisch);

    miOptionen = menuBar()->addMenu(QString());
    miDoublebuffered = eintrag(miOptionen, false);
    miProcess = eintrag(miOptionen, false);
    miOptionen->addSeparator();
    miDrucken = miOptionen->addAction(QString());
    miPdfSpeichern = miOptionen->addAction(QString());
    miBildSpeichern = miOptionen->addAction(QString());
    miOptionen->addSeparator();
    miKartenBearbeiten = miOptionen->addAction(QString());
    miRaetselErzeugen = miOptionen->addAction(QString());
    miKartenLaden = miOptionen->addAction(QString());
    // Filled by zuletztZeigen, which clears and rebuilds it from Zuletzt and disables it when that
    // list is empty.
    miZuletzt = miOptionen->addMenu(QString());
    miStandardkarten = miOptionen->addAction(QString());
    miRaetselTeilen = miOptionen->addAction(QString());
    miRaetselAusCode = miOptionen->addAction(QString());
    miOptionen->addSeparator();
    miEinstellungenZuruecksetzen = miOptionen->addAction(QString());

    // Menus stand in the bar in the order they are added, so one added by this call comes between
    // miOptionen and miInfo.
    spielmenueAufbauen();

    miInfo = menuBar()->addMenu(QString());
    miUeberprogramm = miInfo->addAction(QString());
    miAutor = miInfo->addAction(QString());
}

// Places are fixed pixels within Client. Some controls share a place and rely on not being visible
// together, so moving or showing one means checking its neighbours. Those made later lie on top.
void TOplin::layoutAufbauen()
{
    QWidget* c = Client;
    const QFont v8 = verdana(11);
    const QFont v8fett = verdana(11, true);
    const QFont v12 = verdana(16);
    const QFont fensterschrift = font();

    laAlgorithmus = beschriftung(c, QString(), v8fett, 512, 32, 83, 13);
    laZeit = beschriftung(c, QString(), v8fett, 512, 266, 29, 13);
    laStrich = beschriftung(c, Strich, fensterschrift, 512, 240, 174, 13);
    imPfeil = bild(c, QStringLiteral(":/bilder/liste.png"), 672, 504, 38, 28);
    laErklaerung = new QLabel(c);
    laErklaerung->setFont(v8);
    laErklaerung->setWordWrap(true);
    laErklaerung->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    platziere(laErklaerung, 512, 72, 177, 57);
    laLogdoppelpunkt = beschriftung(c, QString(), fensterschrift, 715, 15, 21, 13);
    imRandomize = bild(c, QStringLiteral(":/bilder/randomize.png"), 32, 8, 17, 17);
    imReset = bild(c, QStringLiteral(":/bilder/reset.png"), 8, 8, 16, 16);
    laStrich2 = beschriftung(c, Strich, fensterschrift, 507, 448, 174, 13);
    laStrich3 = beschriftung(c, Strich, fensterschrift, 512, 280, 174, 13);
    laTablepoints = beschriftung(c, QStringLiteral("16"), v8, 512, 512, 14, 13);
    schnelleAnzeige(laTablepoints, laTablepoints->width(), QStringLiteral("Tabelpoints"));
    laTablepontstitel = beschriftung(c, QStringLiteral("Tabelpoints"), v8fett, 512, 496, 76, 13);
    laEinheit1 = beschriftung(c, QStringLiteral("s"), v12, 664, 131, 9, 18);
    laEinheit2 = beschriftung(c, QStringLiteral("s"), v12, 624, 262, 9, 18);
    laMintbp = beschriftung(c, QString(), v8, 512, 172, 139, 13);
    laMintbp->setAutoFillBackground(true);
    laMintbp->hide();
    laFortschritt = beschriftung(c, QString(), v12, 512, 160, 133, 18);
    // Wide enough for the highest counter, 9! - 1, in the font at hand; the
    // translations are no longer than the German.
    const int fortschrittBreite = laFortschritt->fontMetrics().horizontalAdvance(QStringLiteral("Permutationen: 362879"));
    // The stated 133 pixels are the lower limit: a text measuring 120 gives max(133, 122) = 133,
    // one measuring 150 gives 152. The width has to suffice from the start, because the label no
    // longer grows with its text.
    schnelleAnzeige(laFortschritt, std::max(133, fortschrittBreite + 2), QStringLiteral("Permutationen"));
    laFortschritt->hide();

    cbAlgorithmus = new QComboBox(c);
    cbAlgorithmus->setFont(v8);
    // One empty item for each entry of Kurznamen. The settings store the chosen index, not a name,
    // so a new order would make a remembered number select a different entry.
    for (std::size_t i = 0; i < std::size(Kurznamen); ++i)
        cbAlgorithmus->addItem(QString());
    cbAlgorithmus->setCurrentIndex(0);
    platziere(cbAlgorithmus, 512, 48, 177, 21);

    cbAnzeigen = new QCheckBox(c);
    cbAnzeigen->setFont(v8);
    platziere(cbAnzeigen, 512, 472, 177, 17);

    edZeit = anzeigefeld(c, 544, 261, 73, 21);
    btStarten = knopf(c, QString(), 512, 216, 177, 25);
    btZeitschaetzen = knopf(c, QString(), 512, 128, 89, 25);
    btZeitschaetzen->setFocusPolicy(Qt::ClickFocus);  // no tab stop
    edGeschaetzte = anzeigefeld(c, 616, 130, 41, 21);
    laLoesung = beschriftung(c, QString(), v8, 512, 134, 100, 13);
    btVorige = knopf(c, QStringLiteral("<"), 624, 128, 31, 25);
    btNaechste = knopf(c, QStringLiteral(">"), 658, 128, 31, 25);

    tbGenauigkeit = new QSlider(Qt::Horizontal, c);
    // The slider limits each value to this range: a remembered 20 would become 12, a 0 would
    // become 1.
    tbGenauigkeit->setRange(1, 12);
    tbGenauigkeit->setPageStep(1);
    tbGenauigkeit->setValue(12);
    tbGenauigkeit->setTickPosition(QSlider::TicksBelow);
    tbGenauigkeit->setTickInterval(1);
    platziere(tbGenauigkeit, 512, 184, 177, 33);
    tbGenauigkeit->hide();
    // Called once the slider has its value, the same order as in einstellungenZuruecksetzen.
    zielAnzeigeWieBeimStart();

    lbLog = new QListWidget(c);
    lbLog->setFont(v8);
    // Qt may then take one entry's size for all of them, which keeps a long log quick. Entries of
    // differing heights would break that assumption.
    lbLog->setUniformItemSizes(true);
    platziere(lbLog, 715, 32, 230, 500);

    // Both items must exist from the start, even without text, since the tab order below asks for
    // knopf(0) and knopf(1).
    rgDrehalgorithmus = new TRadioGroup(QString(), {QString(), QString()}, c);
    rgDrehalgorithmus->setFont(v8);
    rgDrehalgorithmus->setItemIndex(0);
    platziere(rgDrehalgorithmus, 512, 124, 177, 49);
    // Hidden at first because it covers btZeitschaetzen: the group reaches from 124 down to 173,
    // the button from 128 to 153.
    rgDrehalgorithmus->hide();

    gbEntwickler = new QGroupBox(c);
    platziere(gbEntwickler, 512, 304, 177, 153);
    // These places count from the group box: 8, 16 within the box at 512, 304 is 520, 320 in
    // Client. As its children, the buttons are hidden and shown with the box.
    bt_dev_orientieren = knopf(gbEntwickler, QStringLiteral("orientieren(pos,0)"), 8, 16, 161, 25);
    bt_dev_refreshPasszahl = knopf(gbEntwickler, QStringLiteral("refreshPasszahl(pos)"), 8, 48, 161, 25);
    bt_dev_autoturn = knopf(gbEntwickler, QStringLiteral("autoturn()"), 8, 80, 73, 25);
    bt_dev_Tablepoints = knopf(gbEntwickler, QStringLiteral("tablepoints()"), 80, 80, 89, 25);
    bt_dev_drehen = knopf(gbEntwickler, QStringLiteral("drehen(pos)"), 8, 112, 89, 25);
    bt_dev_drawfield = knopf(gbEntwickler, QStringLiteral("drawfield()"), 96, 112, 73, 25);
    bt_dev_drawfield->setFocusPolicy(Qt::ClickFocus);  // no tab stop
    gbEntwickler->hide();

    // Called directly, because the combo box had no handler connected when its index was set
    // above. It comes after the controls have been made.
    cbAlgorithmusChange();

    // Tab order of the windowed controls; hidden ones are skipped by Qt.
    const QWidget* reihe[] = {cbAnzeigen, cbAlgorithmus, btZeitschaetzen, edZeit, btStarten,
                              edGeschaetzte, tbGenauigkeit, lbLog, rgDrehalgorithmus->knopf(0),
                              rgDrehalgorithmus->knopf(1), bt_dev_drawfield, bt_dev_refreshPasszahl,
                              bt_dev_Tablepoints, bt_dev_drehen, bt_dev_orientieren, bt_dev_autoturn};
    // Each call puts one control behind its predecessor, so the 16 entries need 15 calls, and i +
    // 1 keeps the last pair inside the array. Entries with click focus only, such as
    // btZeitschaetzen and edZeit, are passed over by the Tab key.
    for (std::size_t i = 0; i + 1 < std::size(reihe); ++i)
        setTabOrder(const_cast<QWidget*>(reihe[i]), const_cast<QWidget*>(reihe[i + 1]));
}
