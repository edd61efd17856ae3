// The calibration of the difficulty grades: generates sets "beliebig" for the
// seeds 1 to N (default 1 000), prints the deciles of their measure as the
// bounds of the grades, the table of the README, and how many sets each grade
// of the bounds in the code holds. With a second argument M it then
// generates M sets of each difficulty and prints the times they took.
#include "mErzeugen.h"
#include "mNamen.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Puts numbers on the puzzle generator: one pass grades sets made without a wanted difficulty, an
// optional second one times each difficulty. Both passes hand erzeugen the seeds from 1 upward,
// gather nanoseconds and print them as milliseconds. The printed bounds are computed afresh from
// the sorted measures, while the table counts sets by the Grad each already carries, so the two
// can disagree until new bounds are carried over to Gradgrenzen.
int64_t median(std::vector<int64_t> werte)
{
    std::sort(werte.begin(), werte.end());
    // A grade that no set reached gives an empty vector and prints 0. With an even count the upper
    // of the two middle values is taken: 1, 2, 3, 4 gives 3.
    return werte.empty() ? 0 : werte[werte.size() / 2];
}

void kalibrieren(int32_t n)
{
    std::vector<TSchwierigkeit> alle;
    QElapsedTimer uhr;
    int64_t langsamste = 0, gesamt = 0;
    for (int32_t seed = 1; seed <= n; ++seed) {
        uhr.start();
        alle.push_back(erzeugen(TStufe::Beliebig, static_cast<uint64_t>(seed)).Schwierigkeit);
        const int64_t ns = uhr.nsecsElapsed();
        langsamste = std::max(langsamste, ns);
        gesamt += ns;
    }
    // The deciles below are read by position, so the sets must be in order of their measure first.
    std::ranges::sort(alle, {}, &TSchwierigkeit::Mass);
    std::printf("%d sets \"beliebig\" (seeds 1 to %d): %.2f ms a set on average, %.2f ms at most\n\n", n, n,
                gesamt / 1e6 / n, langsamste / 1e6);
    std::printf("bounds (deciles of the measure):\n  {");
    // Nine bounds part ten grades. With 1 000 sets g = 1 reads index 100 and g = 9 index 900; the
    // ninth value closes the brace instead of adding a comma.
    for (int32_t g = 1; g < 10; ++g)
        std::printf("%.3f%s", alle[static_cast<std::size_t>(g) * alle.size() / 10].Mass, g < 9 ? ", " : "}\n\n");
    std::printf("| grade | measure from | sets | search tree (median) | near-solutions (median) |\n");
    std::printf("|---|---|---|---|---|\n");
    for (int32_t g = 1; g <= 10; ++g) {
        std::vector<int64_t> baum, beinahe;
        for (const TSchwierigkeit& s : alle)
            if (s.Grad == g) {
                baum.push_back(s.Suchbaum);
                beinahe.push_back(s.Beinahe);
            }
        // Grade 1 has no lower bound and shows a dash. Gradgrenzen begins with the start of grade
        // 2, hence g - 2.
        const QByteArray von = g == 1 ? QByteArray("–") : QByteArray::number(Gradgrenzen[g - 2], 'f', 3);
        std::printf("| %d | %s | %zu | %lld | %lld |\n", g, von.constData(), baum.size(),
                    static_cast<long long>(median(baum)), static_cast<long long>(median(beinahe)));
    }
    const auto baum = std::ranges::minmax(alle, {}, &TSchwierigkeit::Suchbaum);
    const auto beinahe = std::ranges::minmax(alle, {}, &TSchwierigkeit::Beinahe);
    std::printf("\nsearch tree %lld to %lld, near-solutions %lld to %lld\n", static_cast<long long>(baum.min.Suchbaum),
                static_cast<long long>(baum.max.Suchbaum), static_cast<long long>(beinahe.min.Beinahe),
                static_cast<long long>(beinahe.max.Beinahe));
}

void zeiten(int32_t m)
{
    std::printf("\n| difficulty | sets | draws on average / at most | ms a set on average / at most |\n|---|---|---|---|\n");
    for (TStufe stufe : {TStufe::Leicht, TStufe::Mittel, TStufe::Schwer, TStufe::Beliebig}) {
        QElapsedTimer uhr;
        int64_t langsamste = 0, gesamt = 0, versuche = 0, meisteVersuche = 0;
        for (int32_t seed = 1; seed <= m; ++seed) {
            uhr.start();
            const TErzeugt e = erzeugen(stufe, static_cast<uint64_t>(seed));
            const int64_t ns = uhr.nsecsElapsed();
            langsamste = std::max(langsamste, ns);
            gesamt += ns;
            versuche += e.Versuche;
            meisteVersuche = std::max<int64_t>(meisteVersuche, e.Versuche);
        }
        std::printf("| %s | %d | %.1f / %lld | %.1f / %.1f |\n", qPrintable(stufenname(stufe)), m,
                    static_cast<double>(versuche) / m, static_cast<long long>(meisteVersuche), gesamt / 1e6 / m,
                    langsamste / 1e6);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    kalibrieren(argc > 1 ? std::atoi(argv[1]) : 1000);
    if (argc > 2)
        zeiten(std::atoi(argv[2]));
    return 0;
}
