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

QString schwierigkeitText(const TSchwierigkeit& s)
{
    return TText::tr("Schwierigkeit %1 von 10\nSuchbaum %2, %3")
        .arg(s.Grad)
        .arg(stueck(s.Suchbaum, TText::tr("Knoten", "einer"), TText::tr("Knoten", "mehrere")),
             stueck(s.Beinahe, TText::tr("Beinahe-Lösung"), TText::tr("Beinahe-Lösungen")));
}
