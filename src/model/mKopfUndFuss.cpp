// The heads-and-feet hint of a card set.
#include "mKopfUndFuss.h"

#include <array>
#include <cstdlib>

namespace {

const char* const Figurnamen[4] = {"gelb", "rot", "blau", "grün"};

}  // namespace

QString figurName(int32_t figur)
{
    return QStringLiteral("Figur %1 (%2)").arg(figur).arg(QString::fromUtf8(Figurnamen[figur]));
}

QString kopfFussHinweis(const TKartensatz& satz)
{
    std::array<int32_t, 4> koepfe{}, fuesse{};
    for (const auto& karte : satz.Karten)
        for (const TKantenbild& k : karte)
            ++(k.Haelfte == 1 ? koepfe : fuesse)[k.Figur];
    int32_t paare = 0, schlimmste = 0;
    for (int32_t f = 0; f < 4; ++f) {
        paare += std::min(koepfe[f], fuesse[f]);
        if (std::abs(koepfe[f] - fuesse[f]) > std::abs(koepfe[schlimmste] - fuesse[schlimmste]))
            schlimmste = f;
    }
    if (paare >= 12)
        return {};
    const auto stueck = [](int32_t n, const char* eins, const char* mehrere) {
        return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(n == 1 ? eins : mehrere));
    };
    const int32_t k = koepfe[schlimmste], f = fuesse[schlimmste];
    const QString ungleich = k > f ? QStringLiteral("%1, aber nur %2").arg(stueck(k, "Kopf", "Köpfe"), stueck(f, "Fuß", "Füße"))
                                   : QStringLiteral("%1, aber nur %2").arg(stueck(f, "Fuß", "Füße"), stueck(k, "Kopf", "Köpfe"));
    return QStringLiteral("Köpfe und Füße passen nicht zusammen: %1 hat %2. Die 12 Berührungen im Feld brauchen "
                          "12 Paare aus Kopf und Fuß derselben Figur, diese Karten haben nur %3; so gibt es keine Lösung.")
        .arg(figurName(schlimmste), ungleich)
        .arg(paare);
}
