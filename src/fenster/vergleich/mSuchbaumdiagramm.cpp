// The search trees' chart of the comparison window.
#include "mSuchbaumdiagramm.h"

#include "mNamen.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCoreApplication>
#include <QLogValueAxis>

#include <algorithm>

namespace {

// Gives the free function below a tr of its own in the context "Vergleich". Translations are
// looked up under that name, so changing it loses them.
struct TText {
    Q_DECLARE_TR_FUNCTIONS(Vergleich)
};

// The kinds of search whose trees are counted, by their index in Sucharten.
constexpr int32_t Baumarten[2] = {1, 5};

}  // namespace

// The chart has no parent, so the caller takes it over. farben is read at the indexes in Baumarten
// and needs at least six entries.
QChart* suchbaumDiagramm(const std::vector<TVergleichslauf>& laeufe, const QColor* farben)
{
    auto* diagramm = new QChart;
    diagramm->setTitle(TText::tr("Suchbaum je Tiefe (logarithmisch)"));
    auto* saeulen = new QBarSeries;
    int64_t hoechste = 1;
    for (const int32_t art : Baumarten) {
        // The first ended run of this kind stands for it; further ones are not drawn. Without one,
        // the counts below are 0 and the two sets still keep their legend entries.
        const auto lauf = std::find_if(laeufe.begin(), laeufe.end(), [art](const TVergleichslauf& l) {
            return l.Art == art && l.Ausgang != TAusgang::Laeuft && l.Ausgang != TAusgang::NichtGestartet;
        });
        auto* knoten = new QBarSet(TText::tr("%1: Knoten").arg(suchartName(art)));
        auto* passend = new QBarSet(TText::tr("%1: passend").arg(suchartName(art)));
        knoten->setColor(farben[art]);
        passend->setColor(farben[art].lighter(160));
        for (int32_t tiefe = 0; tiefe < 9; ++tiefe) {
            // A logarithmic axis has no place for 0: an empty depth has no bar.
            const int64_t k = lauf != laeufe.end() ? lauf->Suchbaum.Knoten[tiefe] : 0;
            const int64_t p = lauf != laeufe.end() ? lauf->Suchbaum.Passend[tiefe] : 0;
            // 0.5 is also the foot of the axis, so an empty depth shows nothing while a count of 1
            // still rises above it.
            knoten->append(k > 0 ? static_cast<double>(k) : 0.5);
            passend->append(p > 0 ? static_cast<double>(p) : 0.5);
            hoechste = std::max({hoechste, k, p});
        }
        saeulen->append(knoten);
        saeulen->append(passend);
    }
    // The series and each axis must belong to the chart before attachAxis can join them.
    diagramm->addSeries(saeulen);
    auto* tiefen = new QBarCategoryAxis;
    for (int32_t tiefe = 0; tiefe < 9; ++tiefe)
        tiefen->append(QString::number(tiefe));
    tiefen->setTitleText(TText::tr("Tiefe: der Platz, an dem die Suche legt"));
    diagramm->addAxis(tiefen, Qt::AlignBottom);
    saeulen->attachAxis(tiefen);
    auto* anzahl = new QLogValueAxis;
    anzahl->setTitleText(TText::tr("Anzahl (logarithmisch)"));
    anzahl->setLabelFormat(QStringLiteral("%.0f"));
    // Twice the highest count leaves space above the tallest bar: 1000 gives a top of 2000. As
    // hoechste starts at 1, a chart without counts still has a valid range, 0.5 to 2.
    anzahl->setRange(0.5, static_cast<double>(hoechste) * 2);
    diagramm->addAxis(anzahl, Qt::AlignLeft);
    saeulen->attachAxis(anzahl);
    diagramm->legend()->setAlignment(Qt::AlignRight);
    return diagramm;
}
