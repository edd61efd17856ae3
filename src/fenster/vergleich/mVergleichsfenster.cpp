// The comparison window: settings, table, charts and their export.
#include "mVergleichsfenster.h"

#include "mNamen.h"
#include "mSprache.h"
#include "mSuchbaumdiagramm.h"
#include "mGanzSchreiben.h"
#include "mVergleichstext.h"

#include <QBarCategoryAxis>
#include <QBoxPlotSeries>
#include <QBoxSet>
#include <QCategoryAxis>
#include <QBuffer>
#include <QChart>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGraphicsTextItem>
#include <QTextDocument>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QScrollBar>
#include <QScreen>
#include <QSvgGenerator>
#include <QTabWidget>
#include <QValueAxis>
#include <QVBoxLayout>

#include <cmath>

namespace {

// A colour per kind of search, in the charts.
const QColor Farben[Sucharten.size()] = {QColor(0x1f, 0x77, 0xb4), QColor(0xff, 0x7f, 0x0e), QColor(0x2c, 0xa0, 0x2c),
                                         QColor(0xd6, 0x27, 0x28), QColor(0x94, 0x67, 0xbd), QColor(0x8c, 0x56, 0x4b)};

// The charts' time axes are logarithmic: they carry log10 of the seconds.
constexpr double Unten = -6;  // 1 µs, the foot of every time axis
double logZeit(int64_t mikrosekunden) { return std::max(Unten, std::log10(static_cast<double>(mikrosekunden) / 1e6)); }

// 10^k seconds with the numbers of the language: "0,001", "1", "10"
// ("0.001" in English), integers without a fraction.
QString zehnerpotenz(int k)
{
    const QLocale zahlen = sprachLocale();
    return k < 0 ? zahlen.toString(std::pow(10.0, k), 'f', -k)
                 : zahlen.toString(static_cast<qlonglong>(std::llround(std::pow(10.0, k))));
}

// Labels every schritt-th power of ten of a time axis, from 1 µs on.
void zeitachseBeschriften(QCategoryAxis* achse, int schritt)
{
    for (const QString& alt : achse->categoriesLabels())
        achse->remove(alt);
    for (int k = static_cast<int>(Unten); k <= static_cast<int>(std::floor(achse->max() + 1e-9)); k += schritt)
        achse->append(zehnerpotenz(k), k);
}

// A time axis from 1 µs to bis seconds (at least 1 s), each power of ten
// labelled by zehnerpotenz. Qt Charts' own logarithmic axis has one printf
// format for every label ("1e-05", "0.1" in any language) and drops labels
// where a localized format has no precision, so the program names the
// labels itself.
QCategoryAxis* zeitachse(double bis)
{
    auto* achse = new QCategoryAxis;
    achse->setRange(Unten, std::log10(std::max(1.0, bis)));
    achse->setStartValue(Unten);
    achse->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    zeitachseBeschriften(achse, 1);
    return achse;
}

// A horizontal time axis labels every power of ten where its labels fit the
// chart's width, else every second or third: Qt Charts gives each label the
// axis' width divided by their count and one more, less 4 pixels on either
// side, and cuts a longer one short ("0,0000...").
void zeitachseEinpassen(QChart* diagramm, QCategoryAxis* achse)
{
    QGraphicsTextItem muster;  // measured as Qt Charts measures its labels, with a margin of half a pixel
    muster.document()->setDocumentMargin(0.5);
    muster.setFont(achse->labelsFont());
    muster.setHtml(zehnerpotenz(static_cast<int>(Unten)));  // the widest
    const double breite = muster.boundingRect().width() + 2 * 4 + 1;
    const int potenzen = static_cast<int>(std::floor(achse->max() + 1e-9)) - static_cast<int>(Unten) + 1;
    QObject::connect(diagramm, &QChart::plotAreaChanged, achse, [achse, breite, potenzen](const QRectF& flaeche) {
        int schritt = 1;
        while (schritt < potenzen && flaeche.width() / ((potenzen - 1) / schritt + 2) < breite)
            ++schritt;
        if (schritt != achse->property("schritt").toInt()) {
            achse->setProperty("schritt", schritt);
            zeitachseBeschriften(achse, schritt);
        }
    });
}

// Writes inhalt whole or not at all; the reason when it fails.
QString speichern(const QString& datei, const QByteArray& inhalt)
{
    QString grund;
    if (ganzSchreiben(datei, [&inhalt](QIODevice& d) { return d.write(inhalt) == inhalt.size(); }, grund))
        return {};
    return TVergleichsfenster::tr("„%1“ kann nicht geschrieben werden (%2).").arg(datei, grund);
}

}  // namespace

TVergleichsfenster::TVergleichsfenster(std::function<TVergleichsauftrag()> start, uint64_t seed, QWidget* parent)
    : QWidget(parent, Qt::Window), Start(std::move(start))
{
    auto* spalte = new QVBoxLayout(this);

    auto* einstellungen = new QHBoxLayout;
    // The texts come from texteSetzen.
    btStart = new QPushButton(this);
    btStopp = new QPushButton(this);
    seWiederholungen = new QSpinBox(this);
    seWiederholungen->setRange(1, 100);
    seWiederholungen->setValue(5);
    seZeitlimit = new QSpinBox(this);
    seZeitlimit->setRange(1, 3600);
    seZeitlimit->setValue(10);
    seZeitlimit->setSuffix(QStringLiteral(" s"));
    seZiel = new QSpinBox(this);
    seZiel->setRange(14, 36);
    seZiel->setSingleStep(2);
    edSeed = new QLineEdit(QString::number(seed), this);
    einstellungen->addWidget(btStart);
    einstellungen->addWidget(btStopp);
    einstellungen->addSpacing(12);
    const std::array<QWidget*, 4> felder = {seWiederholungen, seZeitlimit, seZiel, edSeed};
    for (std::size_t i = 0; i < felder.size(); ++i) {
        laEinstellungen[i] = new QLabel(this);
        laEinstellungen[i]->setBuddy(felder[i]);  // names the field for assistive technology
        einstellungen->addWidget(laEinstellungen[i]);
        einstellungen->addWidget(felder[i]);
    }
    einstellungen->addStretch();
    spalte->addLayout(einstellungen);

    Tabelle = new QTableWidget(static_cast<int>(Sucharten.size()), 6, this);
    Tabelle->verticalHeader()->hide();
    Tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int i = 0; i < static_cast<int>(Sucharten.size()); ++i)
        Tabelle->setItem(i, 0, new QTableWidgetItem);
    Tabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Tabelle->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    Tabelle->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Every row shows, with room for a horizontal scroll bar on a narrow screen.
    Tabelle->setMinimumHeight(Tabelle->verticalHeader()->length() + Tabelle->horizontalHeader()->sizeHint().height()
                              + Tabelle->horizontalScrollBar()->sizeHint().height() + 2 * Tabelle->frameWidth());
    spalte->addWidget(Tabelle);

    // One chart at a time, each the window's width: the names of all six
    // searches fit below the boxes and in the legend.
    Diagramme = new QTabWidget(this);
    ZeitDiagramm = new QChartView(Diagramme);
    BestDiagramm = new QChartView(Diagramme);
    BaumDiagramm = new QChartView(Diagramme);
    Diagramme->addTab(ZeitDiagramm, QString());
    Diagramme->addTab(BestDiagramm, QString());
    Diagramme->addTab(BaumDiagramm, QString());
    for (QChartView* d : {ZeitDiagramm, BestDiagramm, BaumDiagramm}) {
        d->setRenderHint(QPainter::Antialiasing);
        d->setMinimumSize(900, 340);
    }
    spalte->addWidget(Diagramme, 1);

    auto* ausgabe = new QHBoxLayout;
    btCsv = new QPushButton(this);
    btPng = new QPushButton(this);
    btSvg = new QPushButton(this);
    for (QPushButton* k : {btCsv, btPng, btSvg})
        ausgabe->addWidget(k);
    ausgabe->addStretch();
    spalte->addLayout(ausgabe);

    connect(btStart, &QPushButton::clicked, this, &TVergleichsfenster::starten);
    connect(btStopp, &QPushButton::clicked, &Vergleich, &TVergleich::stoppen);
    connect(&Vergleich, &TVergleich::laufBeginnt, this, &TVergleichsfenster::zeigen);
    connect(&Vergleich, &TVergleich::laufFertig, this, &TVergleichsfenster::zeigen);
    connect(&Vergleich, &TVergleich::fertig, this, &TVergleichsfenster::knoepfe);
    connect(btCsv, &QPushButton::clicked, this, [this] {
        exportieren(tr("Tabelle speichern"), tr("CSV-Dateien (*.csv)"), QStringLiteral("csv"),
                    [this](const QString& d) { return csvSchreiben(d); });
    });
    connect(btPng, &QPushButton::clicked, this, [this] {
        exportieren(tr("Diagramme speichern"), tr("PNG-Bilder (*.png)"), QStringLiteral("png"),
                    [this](const QString& d) { return bildSchreiben(d); });
    });
    connect(btSvg, &QPushButton::clicked, this, [this] {
        exportieren(tr("Diagramme speichern"), tr("SVG-Bilder (*.svg)"), QStringLiteral("svg"),
                    [this](const QString& d) { return bildSchreiben(d); });
    });
    seZiel->setValue(Start().Ziel);
    texteSetzen();
    knoepfe();
    ersteGroesse();
}

void TVergleichsfenster::ersteGroesse()
{
    // Wide enough for the table's figures of a comparison of five runs of
    // each random search, tens of millions of steps and seconds each, as far
    // as the screen allows; after that the window keeps the size it has,
    // and a wider table scrolls.
    std::vector<TVergleichslauf> beispiel;
    for (int32_t art = 0; art < static_cast<int32_t>(Sucharten.size()); ++art)
        for (int32_t nummer = 1; nummer <= 5; ++nummer) {
            TVergleichslauf l;
            l.Art = art;
            l.Nummer = nummer;
            l.Ausgang = nummer == 1 ? TAusgang::ZielVerfehlt : TAusgang::Zeitlimit;
            l.Schritte = 88'888'888 + nummer;
            l.Mikrosekunden = nummer * 2'222'222;
            l.Beste = 30 + nummer;
            beispiel.push_back(l);
        }
    const std::vector<QStringList> zeilen = vergleichTabelle(beispiel);
    for (int art = 0; art < static_cast<int>(zeilen.size()); ++art)
        for (int spalte = 1; spalte < zeilen[art].size(); ++spalte)
            Tabelle->setItem(art, spalte, new QTableWidgetItem(zeilen[art][spalte]));
    QSize groesse = sizeHint();
    for (int art = 0; art < Tabelle->rowCount(); ++art)
        for (int spalte = 1; spalte < Tabelle->columnCount(); ++spalte)
            delete Tabelle->takeItem(art, spalte);
    if (const QScreen* bildschirm = screen())
        groesse = groesse.boundedTo(bildschirm->availableGeometry().size());
    resize(groesse);
}

void TVergleichsfenster::texteSetzen()
{
    setWindowTitle(tr("Suchen vergleichen"));
    btStart->setText(tr("Start"));
    btStopp->setText(tr("Stopp"));
    seWiederholungen->setToolTip(tr("Läufe jeder Zufallssuche"));
    seZeitlimit->setToolTip(tr("Höchstens so lange darf ein Lauf dauern"));
    edSeed->setToolTip(tr("Lauf i einer Zufallssuche zieht mit dem Seed S + i − 1"));
    const std::array<QString, 4> namen = {tr("Wiederholungen:"), tr("Zeitlimit:"), tr("Ziel:"), tr("Seed:")};
    for (std::size_t i = 0; i < namen.size(); ++i)
        laEinstellungen[i]->setText(namen[i]);
    Tabelle->setHorizontalHeaderLabels(vergleichSpalten());
    for (int i = 0; i < static_cast<int>(Sucharten.size()); ++i)
        Tabelle->item(i, 0)->setText(suchartName(i));
    Diagramme->setTabText(0, tr("Zeit bis zum Ende"));
    Diagramme->setTabText(1, tr("Beste Tabelpoints über die Zeit"));
    Diagramme->setTabText(2, tr("Suchbaum"));
    Tabelle->setAccessibleName(tr("Ergebnisse"));
    Diagramme->setAccessibleName(tr("Diagramme"));
    for (int i = 0; i < Diagramme->count(); ++i)
        Diagramme->widget(i)->setAccessibleName(Diagramme->tabText(i));
    btCsv->setText(tr("Tabelle als CSV speichern …"));
    btPng->setText(tr("Diagramme als PNG speichern …"));
    btSvg->setText(tr("Diagramme als SVG speichern …"));
    // The figures as the table's own code writes them, and the charts anew.
    if (!Vergleich.laeufe().empty())
        zeigen();
    else
        diagrammeZeigen();
}

void TVergleichsfenster::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        texteSetzen();
    QWidget::changeEvent(e);
}

void TVergleichsfenster::closeEvent(QCloseEvent* e)
{
    Vergleich.stoppen();
    QWidget::closeEvent(e);
}

void TVergleichsfenster::starten()
{
    bool zahl = false;
    const uint64_t seed = edSeed->text().trimmed().toULongLong(&zahl);
    if (!zahl) {
        QMessageBox::warning(this, windowTitle(), tr("Der Seed muss eine ganze Zahl ab 0 sein."));
        return;
    }
    TVergleichsauftrag a = Start();
    a.Ziel = seZiel->value();
    a.Wiederholungen = seWiederholungen->value();
    a.Seed = seed;
    a.Zeitlimit = int64_t{seZeitlimit->value()} * 1000000;
    Vergleich.starten(a);
    zeigen();
    knoepfe();
}

void TVergleichsfenster::zeigen()
{
    const std::vector<QStringList> zeilen = vergleichTabelle(Vergleich.laeufe());
    for (int art = 0; art < static_cast<int>(zeilen.size()); ++art) {
        const QStringList& zellen = zeilen[art];
        for (int spalte = 1; spalte < zellen.size(); ++spalte)
            Tabelle->setItem(art, spalte, new QTableWidgetItem(zellen[spalte]));
    }
    diagrammeZeigen();
}

void TVergleichsfenster::diagrammeZeigen()
{
    const std::vector<TVergleichslauf>& laeufe = Vergleich.laeufe();
    const double grenze = static_cast<double>(Vergleich.auftrag().Zeitlimit) / 1e6;

    // Time to the end: a box of the runs of each search (one line for a single run).
    auto* zeit = new QChart;
    zeit->setTitle(tr("Zeit bis zum Ende (logarithmisch)"));
    auto* kisten = new QBoxPlotSeries;
    QStringList namen;
    for (int art = 0; art < static_cast<int>(Sucharten.size()); ++art) {
        std::vector<double> zeiten;  // log10 of seconds
        for (const TVergleichslauf& l : laeufe)
            if (l.Art == art && l.Ausgang != TAusgang::Laeuft)
                zeiten.push_back(logZeit(l.Mikrosekunden));
        const QString name = suchartName(art);
        // Word by word on lines of their own, the longest word split: the full
        // names fit below their boxes.
        namen << QString(name)
                     .replace(QLatin1Char(' '), QStringLiteral("<br>"))
                     .replace(QStringLiteral("randomswitchsolve"), QStringLiteral("random-<br>switchsolve"));
        std::sort(zeiten.begin(), zeiten.end());
        auto* kiste = new QBoxSet(name);
        if (zeiten.empty()) {
            // No run ended yet: an invisible box at the axis' foot (a log axis has no place for zeros).
            for (const int wert : {QBoxSet::LowerExtreme, QBoxSet::LowerQuartile, QBoxSet::Median, QBoxSet::UpperQuartile,
                                   QBoxSet::UpperExtreme})
                kiste->setValue(wert, Unten);
            kiste->setPen(Qt::NoPen);
            kiste->setBrush(Qt::NoBrush);
        } else {
            const auto quantil = [&zeiten](double q) { return zeiten[static_cast<std::size_t>(q * (zeiten.size() - 1) + 0.5)]; };
            kiste->setValue(QBoxSet::LowerExtreme, zeiten.front());
            kiste->setValue(QBoxSet::LowerQuartile, quantil(0.25));
            kiste->setValue(QBoxSet::Median, spanne(zeiten).Median);
            kiste->setValue(QBoxSet::UpperQuartile, quantil(0.75));
            kiste->setValue(QBoxSet::UpperExtreme, zeiten.back());
            kiste->setBrush(Farben[art].lighter(150));
        }
        kisten->append(kiste);
    }
    zeit->addSeries(kisten);
    auto* achse = new QBarCategoryAxis;
    achse->append(namen);
    zeit->addAxis(achse, Qt::AlignBottom);
    kisten->attachAxis(achse);
    QCategoryAxis* sekunden = zeitachse(grenze);
    sekunden->setTitleText(tr("Sekunden"));
    zeit->addAxis(sekunden, Qt::AlignLeft);
    kisten->attachAxis(sekunden);
    zeit->legend()->hide();
    QChart* alt = ZeitDiagramm->chart();
    ZeitDiagramm->setChart(zeit);
    delete alt;

    // The best total over time: one line per run, the colour of its search.
    auto* best = new QChart;
    best->setTitle(tr("Beste Tabelpoints über die Zeit"));
    QCategoryAxis* sekundenachse = zeitachse(grenze);
    sekundenachse->setTitleText(tr("Sekunden (logarithmisch)"));
    auto* punkte = new QValueAxis;
    punkte->setTitleText(QStringLiteral("Tabelpoints"));
    punkte->setRange(12, 36);
    punkte->setTickCount(7);
    // Whole numbers below 100, alike in both languages. (Qt Charts' numbers
    // in the language would need a format with a precision, "%.0d"; a plain
    // "%d" then gives no labels at all.)
    punkte->setLabelFormat(QStringLiteral("%d"));
    best->addAxis(sekundenachse, Qt::AlignBottom);
    zeitachseEinpassen(best, sekundenachse);
    best->addAxis(punkte, Qt::AlignLeft);
    std::array<bool, Sucharten.size()> benannt{};
    for (const TVergleichslauf& l : laeufe) {
        if (l.Ausgang == TAusgang::Laeuft || l.Bestverlauf.empty())
            continue;
        auto* linie = new QLineSeries;
        linie->setColor(Farben[l.Art]);
        int32_t vorher = -1;
        for (const auto& [mikro, wert] : l.Bestverlauf) {
            const double t = logZeit(mikro);
            if (vorher >= 0)
                linie->append(t, vorher);  // a step: the total holds until it rises
            linie->append(t, wert);
            vorher = wert;
        }
        linie->append(logZeit(l.Mikrosekunden), vorher);
        best->addSeries(linie);
        linie->attachAxis(sekundenachse);
        linie->attachAxis(punkte);
        linie->setName(suchartName(l.Art));
        if (benannt[l.Art])
            best->legend()->markers(linie).front()->setVisible(false);
        benannt[l.Art] = true;
    }
    best->legend()->setAlignment(Qt::AlignRight);
    alt = BestDiagramm->chart();
    BestDiagramm->setChart(best);
    delete alt;

    alt = BaumDiagramm->chart();
    BaumDiagramm->setChart(suchbaumDiagramm(laeufe, Farben));
    delete alt;
}

void TVergleichsfenster::knoepfe()
{
    const bool laeuft = Vergleich.laeuft();
    btStart->setEnabled(!laeuft);
    btStopp->setEnabled(laeuft);
    const bool ergebnisse = !Vergleich.laeufe().empty() && !laeuft;
    for (QPushButton* k : {btCsv, btPng, btSvg})
        k->setEnabled(ergebnisse);
}

QString TVergleichsfenster::csvSchreiben(const QString& datei) const
{
    return speichern(datei, vergleichCsv(Vergleich.laeufe()).toUtf8());
}

QString TVergleichsfenster::bildSchreiben(const QString& datei) const
{
    // Both charts side by side, each at the size it has on the screen and
    // laid out: charts made a moment ago (each run that ends makes them anew)
    // may not be yet, and laying one out may label its time axis anew.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QSize links = ZeitDiagramm->size(), rechts = BestDiagramm->size();
    const QSize ganz(links.width() + rechts.width(), std::max(links.height(), rechts.height()));
    const auto malen = [&](QPainter& p) {
        ZeitDiagramm->render(&p, QRectF(QPointF(0, 0), links));
        BestDiagramm->render(&p, QRectF(QPointF(links.width(), 0), rechts));
    };
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    if (datei.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        QSvgGenerator svg;
        svg.setOutputDevice(&puffer);
        svg.setSize(ganz);
        svg.setViewBox(QRect(QPoint(0, 0), ganz));
        svg.setTitle(windowTitle());
        QPainter p(&svg);
        malen(p);
    } else {
        QImage bild(ganz, QImage::Format_ARGB32);
        bild.fill(Qt::white);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        malen(p);
        p.end();
        bild.save(&puffer, "PNG");
    }
    return speichern(datei, puffer.data());
}

void TVergleichsfenster::exportieren(const QString& titel, const QString& filter, const QString& endung,
                                     const std::function<QString(const QString&)>& schreiben)
{
    const QString ordner = LetzterOrdner && !LetzterOrdner->isEmpty() ? *LetzterOrdner : QDir::currentPath();
    //: The name the save dialogs offer, before ".csv", ".png" or ".svg".
    const QString name = tr("vergleich");
    QFileDialog dialog(this, titel, QDir(ordner).filePath(name + QLatin1Char('.') + endung), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(endung);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString datei = dialog.selectedFiles().front();
    if (LetzterOrdner)
        *LetzterOrdner = QFileInfo(datei).absolutePath();
    if (const QString fehler = schreiben(datei); !fehler.isEmpty())
        QMessageBox::critical(this, windowTitle(), fehler);
}
