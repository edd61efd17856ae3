// The search trees by depth as a table.
#include "mSuchbaumtext.h"

#include "mSprache.h"

#include <QCoreApplication>

namespace {

// The texts of this file, in the context Suchbaum of the translations.
struct TText {
    Q_DECLARE_TR_FUNCTIONS(Suchbaum)
};

// The text is escaped, so a caption or number with "<" or "&" cannot turn into markup. The table
// has no spacing or padding, so the leading &nbsp; of the number cells is what keeps the columns
// apart.
QString zelle(const QString& text, bool kopf = false)
{
    return kopf ? QStringLiteral("<th align=\"left\">%1</th>").arg(text.toHtmlEscaped())
                : QStringLiteral("<td align=\"right\">&nbsp;%1</td>").arg(text.toHtmlEscaped());
}

// The nine numbers stand under the depths 0 to 8 that suchbaumTabelle writes as column heads, so
// the array size and its loop must change together.
QString zeile(const QString& name, const std::array<int64_t, 9>& zahlen)
{
    QString z = QStringLiteral("<tr>") + zelle(name, true);
    // sprachLocale groups the digits: 1234567 becomes "1.234.567" in German.
    for (const int64_t n : zahlen)
        z += zelle(sprachLocale().toString(static_cast<qlonglong>(n)));
    return z + QStringLiteral("</tr>");
}

}  // namespace

QString suchbaumTabelle(const TSuchbaum& backtracking, const TSuchbaum& alle)
{
    QString t = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\"><tr>") + zelle(TText::tr("Suchbaum je Tiefe"), true);
    for (int32_t tiefe = 0; tiefe < 9; ++tiefe)
        t += zelle(QString::number(tiefe));
    // Each node row is followed by the fitting placements of the same search, which is why
    // "passend" appears twice.
    t += QStringLiteral("</tr>") + zeile(TText::tr("Backtracking: Knoten"), backtracking.Knoten)
         + zeile(TText::tr("passend"), backtracking.Passend) + zeile(TText::tr("alle Lösungen: Knoten"), alle.Knoten)
         + zeile(TText::tr("passend"), alle.Passend);
    return t + QStringLiteral("</table>");
}
