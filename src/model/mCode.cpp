// The code of a card set: the sides packed into Base32 characters, and a
// check of two characters over GF(32) (a Reed-Solomon code of distance 3:
// any two characters changed, among them every swap, leave it wrong).
#include "mCode.h"

#include <algorithm>
#include <array>

namespace {

// Crockford's Base32: digits and upper-case letters without I, L, O and U.
constexpr char Alphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int32_t Datenzeichen = 22;                  // 2 bits of padding and 36 sides of 3 bits
constexpr int32_t Pruefzeichen = 2;
constexpr int32_t Zeichenzahl = Datenzeichen + Pruefzeichen;

// The value of a character of the code, -1 for none; Crockford's look-alikes too.
int32_t zeichenwert(QChar c)
{
    const char z = static_cast<char>(c.toUpper().unicode() < 128 ? c.toUpper().unicode() : 0);
    if (z == 'O')
        return 0;
    if (z == 'I' || z == 'L')
        return 1;
    for (int32_t i = 0; i < 32; ++i)
        if (Alphabet[i] == z && z != 0)
            return i;
    return -1;
}

// GF(32) with the primitive polynomial x^5 + x^2 + 1; alpha = 2.
struct TKoerper {
    std::array<int32_t, 62> Exp{};
    std::array<int32_t, 32> Log{};
    constexpr TKoerper()
    {
        int32_t x = 1;
        for (int32_t i = 0; i < 31; ++i) {
            Exp[i] = Exp[i + 31] = x;
            Log[x] = i;
            x <<= 1;
            if (x & 32)
                x ^= 0b100101;
        }
    }
    constexpr int32_t mal(int32_t a, int32_t b) const { return a && b ? Exp[Log[a] + Log[b]] : 0; }
};
constexpr TKoerper GF;

// The codeword: the version, the data, the check; c(x) = sum c[i] x^(n-1-i)
// has the roots alpha and alpha^2 when the check fits.
using TWort = std::array<int32_t, 1 + Zeichenzahl>;

int32_t syndrom(const TWort& wort, int32_t potenz)
{
    const int32_t alpha = GF.Exp[potenz];
    int32_t s = 0;
    for (const int32_t c : wort)  // Horner
        s = GF.mal(s, alpha) ^ c;
    return s;
}

// The check of the message in wort[0 .. n-3]: the remainder of m(x) x^2 by
// g(x) = (x + alpha)(x + alpha^2) = x^2 + g1 x + g0.
void pruefen(TWort& wort)
{
    constexpr int32_t g1 = 2 ^ 4, g0 = 8;  // alpha + alpha^2, alpha^3
    int32_t r1 = 0, r0 = 0;
    for (std::size_t i = 0; i + Pruefzeichen < wort.size(); ++i) {
        const int32_t f = wort[i] ^ r1;
        r1 = r0 ^ GF.mal(f, g1);
        r0 = GF.mal(f, g0);
    }
    wort[wort.size() - 2] = r1;
    wort[wort.size() - 1] = r0;
}

int32_t kantenwert(const TKantenbild& k) { return 2 * k.Figur + k.Haelfte; }
TKantenbild kanteAus(int32_t wert) { return {wert / 2, wert % 2}; }

// The set's 108 bits behind two zero bits, in 22 characters of 5 bits.
std::array<int32_t, Datenzeichen> daten(const TKartensatz& satz)
{
    std::array<int32_t, Datenzeichen> zeichen{};
    int32_t bit = 2;
    for (const auto& karte : satz.Karten)
        for (const TKantenbild& k : karte)
            for (int32_t b = 2; b >= 0; --b, ++bit)
                if ((kantenwert(k) >> b) & 1)
                    zeichen[bit / 5] |= 1 << (4 - bit % 5);
    return zeichen;
}

TKartensatz satzAus(const std::array<int32_t, Datenzeichen>& zeichen)
{
    TKartensatz satz;
    int32_t bit = 2;
    for (auto& karte : satz.Karten)
        for (TKantenbild& k : karte) {
            int32_t wert = 0;
            for (int32_t b = 0; b < 3; ++b, ++bit)
                wert = wert << 1 | ((zeichen[bit / 5] >> (4 - bit % 5)) & 1);
            k = kanteAus(wert);
        }
    return satz;
}

}  // namespace

QString code(const TKartensatz& satz)
{
    TWort wort{};
    wort[0] = zeichenwert(QLatin1Char(Codeversion));
    const auto zeichen = daten(satz);
    std::copy(zeichen.begin(), zeichen.end(), wort.begin() + 1);
    pruefen(wort);
    QString text = QLatin1String(Codekennung) + QLatin1Char(Codeversion);
    for (int32_t i = 0; i < Zeichenzahl; ++i) {
        if (i % 4 == 0)
            text += QLatin1Char('-');
        text += QLatin1Char(Alphabet[wort[1 + i]]);
    }
    return text;
}

TKartensatz kanonisch(const TKartensatz& satz)
{
    using TWerte = std::array<int32_t, 4>;
    std::array<TWerte, 9> karten;
    for (int32_t k = 0; k < 9; ++k) {
        TWerte beste{32, 32, 32, 32};
        for (int32_t r = 0; r < 4; ++r) {
            TWerte gedreht;
            for (int32_t s = 0; s < 4; ++s)
                gedreht[s] = kantenwert(satz.Karten[k][(s + r) % 4]);
            beste = std::min(beste, gedreht);
        }
        karten[k] = beste;
    }
    std::sort(karten.begin(), karten.end());
    TKartensatz neu;
    for (int32_t k = 0; k < 9; ++k)
        for (int32_t s = 0; s < 4; ++s)
            neu.Karten[k][s] = kanteAus(karten[k][s]);
    return neu;
}

bool istCodeangabe(QStringView angabe) { return angabe.startsWith(QLatin1String(Codeschema), Qt::CaseInsensitive); }

TCodelesung ausCode(QStringView text)
{
    if (istCodeangabe(text))
        text = text.mid(static_cast<qsizetype>(std::size(Codeschema) - 1));
    text = text.trimmed();
    TCodelesung l;
    const auto fehler = [&l](TCodefehler::TArt art, qsizetype stelle) {
        l.Fehler.Art = art;
        l.Fehler.Stelle = static_cast<int32_t>(stelle + 1);
        return l;
    };
    const qsizetype kennung = static_cast<qsizetype>(std::size(Codekennung) - 1);
    for (qsizetype i = 0; i < kennung; ++i)
        if (i >= text.size() || text[i].toUpper() != QLatin1Char(Codekennung[i]))
            return fehler(TCodefehler::KeinCode, i);
    if (text.size() <= kennung)
        return fehler(TCodefehler::ZuKurz, kennung);
    TWort wort{};
    wort[0] = zeichenwert(text[kennung]);
    if (wort[0] < 0)
        return fehler(TCodefehler::Zeichen, kennung);
    if (wort[0] != zeichenwert(QLatin1Char(Codeversion))) {
        l.Fehler.Version = text[kennung].toUpper();
        return fehler(TCodefehler::FremdeVersion, kennung);
    }
    int32_t n = 0;
    qsizetype erstesDatum = -1;
    for (qsizetype i = kennung + 1; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('-') || text[i].isSpace())
            continue;
        const int32_t wert = zeichenwert(text[i]);
        if (wert < 0)
            return fehler(TCodefehler::Zeichen, i);
        if (n == Zeichenzahl) {
            l.Fehler.Anzahl = Zeichenzahl + 1;
            return fehler(TCodefehler::ZuLang, i);
        }
        if (n == 0)
            erstesDatum = i;
        wort[1 + n++] = wert;
    }
    if (n < Zeichenzahl) {
        l.Fehler.Anzahl = n;
        return fehler(TCodefehler::ZuKurz, text.size());
    }
    if (syndrom(wort, 1) != 0 || syndrom(wort, 2) != 0) {
        fehler(TCodefehler::Pruefsumme, 0);
        l.Fehler.Stelle = 0;
        return l;
    }
    // The two bits before the sides are 0 in every code made.
    if (wort[1] >= 8)
        return fehler(TCodefehler::Unmoeglich, erstesDatum);
    std::array<int32_t, Datenzeichen> zeichen;
    std::copy(wort.begin() + 1, wort.begin() + 1 + Datenzeichen, zeichen.begin());
    l.Satz = satzAus(zeichen);
    return l;
}
