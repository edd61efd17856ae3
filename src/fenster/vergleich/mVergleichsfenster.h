// The window of a comparison of the searches: its settings, a table of the
// searches' figures (for the random ones median, minimum and maximum of
// their runs), two charts, and exporting the table as CSV and the charts as
// PNG and SVG. The runs go on in worker threads; the window stays usable.
#pragma once

#include "mVergleich.h"

#include <QChartView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QWidget>

#include <array>
#include <functional>

class TVergleichsfenster : public QWidget {
    Q_OBJECT
public:
    // start gives the card set and field of the main window at each start.
    TVergleichsfenster(std::function<TVergleichsauftrag()> start, uint64_t seed, QWidget* parent);

    QPushButton* btStart = nullptr;
    QPushButton* btStopp = nullptr;
    QSpinBox* seWiederholungen = nullptr;
    QSpinBox* seZeitlimit = nullptr;  // seconds
    QSpinBox* seZiel = nullptr;
    QLineEdit* edSeed = nullptr;
    std::array<QLabel*, 4> laEinstellungen{};  // before the repetitions, time limit, target and seed
    QTableWidget* Tabelle = nullptr;
    QTabWidget* Diagramme = nullptr;      // the charts, one tab each
    QChartView* ZeitDiagramm = nullptr;   // time to the end per search, on a logarithmic axis
    QChartView* BestDiagramm = nullptr;   // the best total over time, per run
    QChartView* BaumDiagramm = nullptr;   // the search trees by depth, on a logarithmic axis
    QPushButton* btCsv = nullptr;
    QPushButton* btPng = nullptr;
    QPushButton* btSvg = nullptr;
    TVergleich Vergleich;
    // The folder the table or the charts were saved to last, as the main
    // window keeps it for all its comparisons; where the save dialogs open,
    // offering "vergleich.csv", ".png" or ".svg". None or empty: the working
    // directory.
    QString* LetzterOrdner = nullptr;

    void starten();
    // Writes the table as CSV, the charts as PNG (both side by side) or SVG;
    // whole or not at all. An empty text or the reason it failed.
    QString csvSchreiben(const QString& datei) const;
    QString bildSchreiben(const QString& datei) const;

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // Every fixed text, the table's figures and the charts, in the language chosen.
    void texteSetzen();
    // The size the window opens with.
    void ersteGroesse();
    void zeigen();
    void diagrammeZeigen();
    void knoepfe();
    void exportieren(const QString& titel, const QString& filter, const QString& endung,
                     const std::function<QString(const QString&)>& schreiben);

    std::function<TVergleichsauftrag()> Start;
};
