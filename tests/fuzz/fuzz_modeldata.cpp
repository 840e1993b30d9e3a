// The models' technical data file, any bytes as its content. Every model that
// gets data must have it within the file's bounds, with a problem told for
// each one that does not; what was read, written back as a file, reads the same.
#include "FuzzSupport.h"

#include "core/ModelData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstddef>
#include <cstdint>

using Kaminor::ModelDataSet;
using Kaminor::ModelData;

namespace {

const char* const Codes[Kaminor::ModelCount] = {"KD", "TS", "OV", "ZT", "HD"};

bool within(double v, double min, double max)
{
    return std::isfinite(v) && v >= min && v <= max;
}

void checkModel(const ModelData& s)
{
    FUZZ_CHECK(within(s.nominalKw, 0.1, 50) && within(s.minKw, 0.1, 50) && within(s.maxKw, 0.1, 50));
    FUZZ_CHECK(s.minKw <= s.nominalKw && s.nominalKw <= s.maxKw);
    FUZZ_CHECK(within(s.efficiencyPct, 1, 100));
    FUZZ_CHECK(within(s.flueMm, 50, 400));
    FUZZ_CHECK(within(s.weightKg, 1, 2000));
    FUZZ_CHECK(within(s.widthMm, 100, 3000) && within(s.depthMm, 100, 3000) && within(s.heightMm, 100, 3000));
    FUZZ_CHECK(within(s.coPct, 0, 5) && within(s.dustMgNm3, 0, 1000));
    FUZZ_CHECK(s.stars >= 1 && s.stars <= 7);
    FUZZ_CHECK(!s.energyClass.isEmpty());
}

QJsonObject toJson(const ModelData& s)
{
    return QJsonObject{{"nominal_kw", s.nominalKw},
                       {"range_kw", QJsonArray{s.minKw, s.maxKw}},
                       {"efficiency_pct", s.efficiencyPct},
                       {"flue_mm", s.flueMm},
                       {"weight_kg", s.weightKg},
                       {"size_mm", QJsonArray{s.widthMm, s.depthMm, s.heightMm}},
                       {"co_pct", s.coPct},
                       {"dust_mg_nm3", s.dustMgNm3},
                       {"flamme_verte_stars", s.stars},
                       {"energy_class", s.energyClass}};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray content(reinterpret_cast<const char*>(data), qsizetype(size));
    const ModelDataSet set = Kaminor::parseModelData(content);

    QJsonObject models;
    int withData = 0;
    for (int body = 0; body < Kaminor::ModelCount; ++body) {
        if (const ModelData* s = set.model(body)) {
            checkModel(*s);
            models.insert(QLatin1String(Codes[body]), toJson(*s));
            ++withData;
        }
    }
    // One problem for the whole file, or one for each model left without data.
    const bool wholeFile = withData == 0 && set.problems.size() == 1;
    FUZZ_CHECK(wholeFile || set.problems.size() == Kaminor::ModelCount - withData);
    FUZZ_CHECK(set.any() == (withData > 0));

    const ModelDataSet again = Kaminor::parseModelData(QJsonDocument(QJsonObject{{"models", models}}).toJson());
    for (int body = 0; body < Kaminor::ModelCount; ++body) {
        FUZZ_CHECK((set.model(body) == nullptr) == (again.model(body) == nullptr));
        if (set.model(body))
            FUZZ_CHECK(*set.model(body) == *again.model(body));
    }
    return 0;
}
