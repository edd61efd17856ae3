// The names of the searches, strategies, paces and difficulties.
#include "mNamen.h"

#include <QCoreApplication>

namespace {

// The names a script types, German in either language.
constexpr const char* Stufennamen[4] = {QT_TRANSLATE_NOOP("Erzeugen", "leicht"), QT_TRANSLATE_NOOP("Erzeugen", "mittel"),
                                        QT_TRANSLATE_NOOP("Erzeugen", "schwer"), QT_TRANSLATE_NOOP("Erzeugen", "beliebig")};
// The same in English, which the command line takes too.
constexpr const char* EnglischeStufennamen[4] = {"easy", "medium", "hard", "any"};

}  // namespace

QString suchname(int32_t suche) { return QCoreApplication::translate("Suchen", Suchnamen[suche]); }
QString drehstrategieName(int32_t strategie) { return QCoreApplication::translate("Suchen", Drehstrategien[strategie]); }
QString suchartName(int32_t art) { return QCoreApplication::translate("Suchen", Suchartnamen[art]); }
QString tempoName(int32_t i) { return QCoreApplication::translate("Tempo", Temponamen[i]); }

QString stufenname(TStufe stufe)
{
    return QCoreApplication::translate("Erzeugen", Stufennamen[static_cast<int32_t>(stufe)]);
}

std::optional<TStufe> stufeAusName(const QString& name)
{
    for (int32_t i = 0; i < 4; ++i)
        if (name.compare(QLatin1String(Stufennamen[i]), Qt::CaseInsensitive) == 0
            || name.compare(QLatin1String(EnglischeStufennamen[i]), Qt::CaseInsensitive) == 0)
            return static_cast<TStufe>(i);
    return std::nullopt;
}
