// The heads-and-feet hint of a card set.
#include "mKopfUndFuss.h"

#include <QCoreApplication>

#include <array>
#include <cstdlib>

namespace {

// The texts of this file, in the context KopfUndFuss of the translations.
struct TText {
    Q_DECLARE_TR_FUNCTIONS(KopfUndFuss)
};

// Indexed by the figure's number, 0..3. The macro only marks the words for translation; figurName
// looks them up at each call.
const char* const Figurnamen[4] = {QT_TRANSLATE_NOOP("KopfUndFuss", "gelb"), QT_TRANSLATE_NOOP("KopfUndFuss", "rot"),
                                   QT_TRANSLATE_NOOP("KopfUndFuss", "blau"), QT_TRANSLATE_NOOP("KopfUndFuss", "grün")};

}  // namespace

// The number indexes Figurnamen unchecked, so it must lie in 0..3.
QString figurName(int32_t figur)
{
    return TText::tr("Figur %1 (%2)").arg(figur).arg(TText::tr(Figurnamen[figur]));
}

std::optional<TPaarmangel> paarmangel(const TKartensatz& satz)
{
    std::array<int32_t, 4> koepfe{}, fuesse{};
    // Haelfte 1 counts as a head, every other value as a foot.
    for (const auto& karte : satz.Karten)
        for (const TKantenbild& k : karte)
            ++(k.Haelfte == 1 ? koepfe : fuesse)[k.Figur];
    int32_t paare = 0, schlimmste = 0;
    for (int32_t f = 0; f < 4; ++f) {
        // A head pairs with one foot, so the smaller count is the number of pairs: 3 heads and 5
        // feet of a figure give 3.
        paare += std::min(koepfe[f], fuesse[f]);
        // Strictly greater, so of figures equally far from balance the one with the lowest number
        // is kept.
        if (std::abs(koepfe[f] - fuesse[f]) > std::abs(koepfe[schlimmste] - fuesse[schlimmste]))
            schlimmste = f;
    }
    if (paare >= 12)
        return std::nullopt;
    return TPaarmangel{schlimmste, koepfe[schlimmste], fuesse[schlimmste], paare};
}

QString kopfFussHinweis(const TKartensatz& satz)
{
    const std::optional<TPaarmangel> mangel = paarmangel(satz);
    if (!mangel)
        return {};
    const auto stueck = [](int32_t n, const char* eins, const char* mehrere) {
        return QStringLiteral("%1 %2").arg(n).arg(TText::tr(n == 1 ? eins : mehrere));
    };
    const int32_t k = mangel->Koepfe, f = mangel->Fuesse;
    const char* const Kopf = QT_TRANSLATE_NOOP("KopfUndFuss", "Kopf");
    const char* const Koepfe = QT_TRANSLATE_NOOP("KopfUndFuss", "Köpfe");
    const char* const Fuss = QT_TRANSLATE_NOOP("KopfUndFuss", "Fuß");
    const char* const Fuesse = QT_TRANSLATE_NOOP("KopfUndFuss", "Füße");
    // The larger count is named first, as in 5 feet but only 3 heads. The two differ here: were
    // every figure balanced, the 36 edges of nine cards would make 18 pairs and paarmangel would
    // have returned nothing.
    const QString ungleich = k > f ? TText::tr("%1, aber nur %2").arg(stueck(k, Kopf, Koepfe), stueck(f, Fuss, Fuesse))
                                   : TText::tr("%1, aber nur %2").arg(stueck(f, Fuss, Fuesse), stueck(k, Kopf, Koepfe));
    return TText::tr("Köpfe und Füße passen nicht zusammen: %1 hat %2. Die 12 Berührungen im Feld brauchen "
                          "12 Paare aus Kopf und Fuß derselben Figur, diese Karten haben nur %3; so gibt es keine Lösung.")
        .arg(figurName(mangel->Figur), ungleich)
        .arg(mangel->Paare);
}
