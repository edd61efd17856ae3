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
#include <QBuffer>
#include <QChart>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QLogValueAxis>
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
    connect(&Vergleich, &TVergleich::laufFertig, this, &TVergleichsfenster::zeigen);
    connect(&Vergleich, &TVergleich::fertig, this, &TVergleichsfenster::knoepfe);
    connect(btCsv, &QPushButton::clicked, this, [this] {
        exportieren(tr("Tabelle speichern"), tr("CSV-Dateien (*.csv)"),
                    [this](const QString& d) { return csvSchreiben(d); });
    });
    connect(btPng, &QPushButton::clicked, this, [this] {
        exportieren(tr("Diagramme speichern"), tr("PNG-Bilder (*.png)"),
                    [this](const QString& d) { return bildSchreiben(d); });
    });
    connect(btSvg, &QPushButton::clicked, this, [this] {
        exportieren(tr("Diagramme speichern"), tr("SVG-Bilder (*.svg)"),
                    [this](const QString& d) { return bildSchreiben(d); });
    });
    seZiel->setValue(Start().Ziel);
    texteSetzen();
    knoepfe();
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
    // Wider as the cells grow, so that every column shows, as far as the screen allows.
    const int breite = std::min(sizeHint().width(), screen()->availableGeometry().width());
    if (width() < breite)
        resize(breite, height());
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
        std::vector<double> zeiten;
        for (const TVergleichslauf& l : laeufe)
            if (l.Art == art && l.Ausgang != TAusgang::Laeuft)
                zeiten.push_back(std::max(1e-6, static_cast<double>(l.Mikrosekunden) / 1e6));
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
                kiste->setValue(wert, 1e-6);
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
    auto* sekunden = new QLogValueAxis;
    sekunden->setTitleText(tr("Sekunden"));
    sekunden->setLabelFormat(QStringLiteral("%g"));
    sekunden->setRange(1e-6, std::max(1.0, grenze));
    zeit->addAxis(sekunden, Qt::AlignLeft);
    kisten->attachAxis(sekunden);
    zeit->legend()->hide();
    QChart* alt = ZeitDiagramm->chart();
    ZeitDiagramm->setChart(zeit);
    delete alt;

    // The best total over time: one line per run, the colour of its search.
    auto* best = new QChart;
    best->setTitle(tr("Beste Tabelpoints über die Zeit"));
    auto* zeitachse = new QLogValueAxis;
    zeitachse->setTitleText(tr("Sekunden (logarithmisch)"));
    zeitachse->setLabelFormat(QStringLiteral("%g"));
    zeitachse->setRange(1e-6, std::max(1.0, grenze));
    auto* punkte = new QValueAxis;
    punkte->setTitleText(QStringLiteral("Tabelpoints"));
    punkte->setRange(12, 36);
    punkte->setTickCount(7);
    best->addAxis(zeitachse, Qt::AlignBottom);
    best->addAxis(punkte, Qt::AlignLeft);
    std::array<bool, Sucharten.size()> benannt{};
    for (const TVergleichslauf& l : laeufe) {
        if (l.Ausgang == TAusgang::Laeuft || l.Bestverlauf.empty())
            continue;
        auto* linie = new QLineSeries;
        linie->setColor(Farben[l.Art]);
        int32_t vorher = -1;
        for (const auto& [mikro, wert] : l.Bestverlauf) {
            const double t = std::max(1e-6, static_cast<double>(mikro) / 1e6);
            if (vorher >= 0)
                linie->append(t, vorher);  // a step: the total holds until it rises
            linie->append(t, wert);
            vorher = wert;
        }
        linie->append(std::max(1e-6, static_cast<double>(l.Mikrosekunden) / 1e6), vorher);
        best->addSeries(linie);
        linie->attachAxis(zeitachse);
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
    // Both charts side by side, each at the size it has on the screen.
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

void TVergleichsfenster::exportieren(const QString& titel, const QString& filter,
                                     const std::function<QString(const QString&)>& schreiben)
{
    QFileDialog dialog(this, titel, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(filter.section(QStringLiteral("*."), 1).section(QLatin1Char(')'), 0, 0));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    if (const QString fehler = schreiben(dialog.selectedFiles().front()); !fehler.isEmpty())
        QMessageBox::critical(this, windowTitle(), fehler);
}
