// The difficulty of a card set as a text.
#include "mSchwierigkeitstext.h"

#include "mSprache.h"

#include <QCoreApplication>

namespace {

// The texts of this file, in the context Schwierigkeit of the translations.
struct TText {
    Q_DECLARE_TR_FUNCTIONS(Schwierigkeit)
};

QString stueck(int64_t n, const QString& eins, const QString& mehrere)
{
    return QStringLiteral("%1 %2").arg(sprachLocale().toString(static_cast<qlonglong>(n)), n == 1 ? eins : mehrere);
}

}  // namespace

QString schwierigkeitGrad(const TSchwierigkeit& s)
{
    if (s.eindeutig())
        return TText::tr("Schwierigkeit %1 von 10").arg(s.Grad);
    if (s.Loesungen == 0)
        return TText::tr("Schwierigkeit: keine Lösung");
    // Two or more: always the plural.
    return TText::tr("Schwierigkeit: mehrdeutig (%1 Lösungen)")
        .arg(sprachLocale().toString(static_cast<qlonglong>(s.loesungenBisAufDrehung())));
}

QString schwierigkeitText(const TSchwierigkeit& s)
{
    return TText::tr("%1\nSuchbaum %2, %3")
        .arg(schwierigkeitGrad(s),
             stueck(s.Suchbaum, TText::tr("Knoten", "einer"), TText::tr("Knoten", "mehrere")),
             stueck(s.Beinahe, TText::tr("Beinahe-Lösung"), TText::tr("Beinahe-Lösungen")));
}
