// The whole program's figures with the rate of return's midpoints bounded and with every
// midpoint's sign read off the 80-bit sum (RatePath.h), compared byte for byte: a --batch of random
// projects (several inputs varied at once, short and long periods, some failing) and a risk
// analysis. Not a test: a harness for the proof, run by hand.
//   rate_path_check [CASES [DRAWS]]   (defaults 100000 and 100000)
#include <QBuffer>
#include <QByteArray>

#include <cstdio>
#include <cstdlib>
#include <random>

#include "BatchRun.h"
#include "ProjectDocument.h"
#include "RatePath.h"
#include "RiskAnalysis.h"
#include "RiskJson.h"

namespace {

using ventaro::bench::RatePath;

QByteArray RandomCases(int count)
{
    std::mt19937_64 random(20270103);
    const auto uniform = [&random](double low, double high) {
        return QByteArray::number(std::uniform_real_distribution<double>(low, high)(random), 'g', 17);
    };
    const auto whole = [&random](int low, int high) {
        return QByteArray::number(std::uniform_int_distribution<int>(low, high)(random));
    };
    QByteArray cases;
    for (int i = 0; i < count; ++i) {
        cases += "{\"capacityMW\":" + uniform(5, 200) +
                 ",\"electricityPriceUSDPerKWh\":" + uniform(0.005, 0.3) +
                 ",\"investmentMUSDPerMW\":" + uniform(1, 9) + ",\"taxRate\":" + uniform(0, 0.6) +
                 ",\"discountRate\":" + uniform(-0.05, 0.3) + ",\"explorationPortion\":" + uniform(0, 0.9) +
                 ",\"commercialPeriodYears\":" + (i % 10 == 0 ? whole(1, 400) : whole(20, 40)) +
                 ",\"constructionYears\":" + whole(6, 8) + "}\n";
    }
    return cases;
}

QByteArray Batch(const QByteArray& cases, RatePath path)
{
    ventaro::bench::UseRatePath(path);
    QByteArray input = cases;
    QBuffer in(&input);
    QBuffer out;
    in.open(QIODevice::ReadOnly);
    out.open(QIODevice::WriteOnly);
    ventaro::RunBatch(ventaro::DefaultProject(), in, out);
    return out.data();
}

QByteArray Risk(int draws, RatePath path)
{
    ventaro::bench::UseRatePath(path);
    const ventaro::DrawPlan plan = ventaro::MakeDrawPlan(ventaro::DefaultProject(), ventaro::RiskVariations{},
                                                         ventaro::kDefaultSeed, draws);
    return ventaro::RiskReportJson(*ventaro::RunRiskAnalysis(plan, ventaro::ProjectHurdle(plan.document)));
}

bool Same(const char* what, const QByteArray& bounded, const QByteArray& exact)
{
    qsizetype at = 0;
    while (at < bounded.size() && at < exact.size() && bounded[at] == exact[at]) ++at;
    const bool same = bounded == exact;
    std::printf("%s: %lld bytes, %s", what, static_cast<long long>(bounded.size()),
                same ? "identical\n" : "");
    if (!same)
        std::printf("differ at byte %lld: ...%s\n", static_cast<long long>(at),
                    bounded.mid(at - 40, 120).constData());
    return same;
}

}  // namespace

int main(int argc, char** argv)
{
    const int cases = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int draws = argc > 2 ? std::atoi(argv[2]) : 100000;
    const QByteArray input = RandomCases(cases);
    bool same = Same("batch", Batch(input, RatePath::kBounded), Batch(input, RatePath::kExact));
    same = Same("risk", Risk(draws, RatePath::kBounded), Risk(draws, RatePath::kExact)) && same;
    return same ? 0 : 1;
}
