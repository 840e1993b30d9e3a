#include "ModelData.h"

#include "Rules.h"
#include "Sizing.h"
#include "text/Localisation.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

Q_LOGGING_CATEGORY(lcModelData, "kaminor.modeldata")

namespace Kaminor {

namespace {

const QStringList energyClasses{"A+++", "A++", "A+", "A", "B", "C", "D", "E", "F", "G"};

// Reads one entry; the first thing wrong is told in `problem`.
class EntryReader {
public:
    EntryReader(const QJsonObject& entry, QString& problem) : m_entry(entry), m_problem(problem) {}

    bool ok() const { return m_problem.isEmpty(); }

    // A number of the key within [min, max].
    double number(const char* key, double min, double max)
    {
        return check(key, m_entry.value(QLatin1String(key)), min, max);
    }

    // `count` numbers of an array, each within [min, max].
    QList<double> numbers(const char* key, int count, double min, double max)
    {
        const QJsonValue value = m_entry.value(QLatin1String(key));
        QList<double> out;
        if (!ok())
            return out;
        if (!value.isArray() || value.toArray().size() != count) {
            fail(key, QStringLiteral("is not a list of %1 numbers").arg(count));
            return out;
        }
        for (const QJsonValue& item : value.toArray())
            out << check(key, item, min, max);
        return out;
    }

    QString text(const char* key)
    {
        const QJsonValue value = m_entry.value(QLatin1String(key));
        if (ok() && !value.isString())
            fail(key, value.isUndefined() ? QStringLiteral("is missing") : QStringLiteral("is not a text"));
        return value.toString();
    }

    void fail(const char* key, const QString& why)
    {
        if (ok())
            m_problem = QLatin1String(key) + QLatin1Char(' ') + why;
    }

private:
    double check(const char* key, const QJsonValue& value, double min, double max)
    {
        if (!ok())
            return 0;
        if (!value.isDouble()) {
            fail(key, value.isUndefined() ? QStringLiteral("is missing") : QStringLiteral("is not a number"));
            return 0;
        }
        const double v = value.toDouble();
        if (!(v >= min && v <= max))
            fail(key, QStringLiteral("is %1, outside %2 to %3").arg(v).arg(min).arg(max));
        return v;
    }

    const QJsonObject& m_entry;
    QString& m_problem;
};

std::optional<ModelData> readEntry(const QJsonValue& value, QString& problem)
{
    if (!value.isObject()) {
        problem = value.isUndefined() ? QStringLiteral("is missing") : QStringLiteral("is not an object");
        return std::nullopt;
    }
    const QJsonObject entry = value.toObject();
    EntryReader r(entry, problem);
    ModelData s;
    s.nominalKw = r.number("nominal_kw", 0.1, 50);
    const QList<double> range = r.numbers("range_kw", 2, 0.1, 50);
    if (r.ok()) {
        s.minKw = range.at(0);
        s.maxKw = range.at(1);
        if (!(s.minKw <= s.nominalKw && s.nominalKw <= s.maxKw))
            r.fail("range_kw", QStringLiteral("does not hold nominal_kw"));
    }
    s.efficiencyPct = r.number("efficiency_pct", 1, 100);
    s.flueMm = r.number("flue_mm", 50, 400);
    s.weightKg = r.number("weight_kg", 1, 2000);
    const QList<double> size = r.numbers("size_mm", 3, 100, 3000);
    if (r.ok()) {
        s.widthMm = size.at(0);
        s.depthMm = size.at(1);
        s.heightMm = size.at(2);
    }
    s.coPct = r.number("co_pct", 0, 5);
    s.dustMgNm3 = r.number("dust_mg_nm3", 0, 1000);
    const double stars = r.number("flamme_verte_stars", 1, 7);
    if (r.ok() && stars != std::floor(stars))
        r.fail("flamme_verte_stars", QStringLiteral("is not a whole number"));
    if (r.ok())
        s.stars = int(stars);
    s.energyClass = r.text("energy_class");
    if (r.ok() && !energyClasses.contains(s.energyClass))
        r.fail("energy_class", QStringLiteral("is not one of ") + energyClasses.join(QLatin1Char(' ')));
    if (!r.ok())
        return std::nullopt;
    return s;
}

} // namespace

const ModelData* ModelDataSet::model(int body) const
{
    if (body < 0 || body >= ModelCount || !models[body])
        return nullptr;
    return &*models[body];
}

bool ModelDataSet::any() const
{
    for (const auto& m : models)
        if (m)
            return true;
    return false;
}

ModelDataSet parseModelData(const QByteArray& content)
{
    ModelDataSet set;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(content, &error);
    if (error.error != QJsonParseError::NoError) {
        set.problems << QStringLiteral("not JSON: %1 at byte %2").arg(error.errorString()).arg(error.offset);
        return set;
    }
    const QJsonValue models = doc.object().value(QLatin1String("models"));
    if (!models.isObject()) {
        set.problems << QStringLiteral("no \"models\" object");
        return set;
    }
    for (int body = 0; body < ModelCount; ++body) {
        const QString code = codePiece(Group::Body, body);
        QString problem;
        set.models[body] = readEntry(models.toObject().value(code), problem);
        if (!problem.isEmpty())
            set.problems << code + QStringLiteral(": ") + problem;
    }
    return set;
}

ModelDataSet readModelData(const QString& path)
{
    ModelDataSet set;
    QFile file(path);
    if (!QFileInfo(path).isFile())
        set.problems << QStringLiteral("no file");
    else if (file.size() > ModelDataMaxBytes)
        set.problems << QStringLiteral("%1 bytes, more than a data file holds").arg(file.size());
    else if (!file.open(QIODevice::ReadOnly))
        set.problems << QStringLiteral("cannot be read: ") + file.errorString();
    else
        set = parseModelData(file.read(ModelDataMaxBytes + 1));
    for (const QString& problem : set.problems)
        qCWarning(lcModelData).noquote() << "Technical data" << path << "-" << problem;
    return set;
}

QStringList characteristicLines(const ModelData& s)
{
    namespace T = Localisation;
    const QString sep = QStringLiteral(u" – ");
    const auto n = [](double value) { return decimalText(value, 2); };
    return {fillTemplate(T::Txt_CarPuissance(), {n(s.nominalKw), n(s.minKw), n(s.maxKw)}) + sep
                + fillTemplate(T::Txt_CarRendement(), {n(s.efficiencyPct)}) + sep
                + fillTemplate(T::Txt_CarClasse(), {s.energyClass}),
            fillTemplate(T::Txt_CarDimensions(), {n(s.widthMm), n(s.depthMm), n(s.heightMm)}) + sep
                + fillTemplate(T::Txt_CarPoids(), {n(s.weightKg)}) + sep
                + fillTemplate(T::Txt_CarConduit(), {n(s.flueMm)}),
            fillTemplate(T::Txt_CarCO(), {n(s.coPct)}) + sep
                + fillTemplate(T::Txt_CarParticules(), {n(s.dustMgNm3)}) + sep
                + fillTemplate(T::Txt_CarEtoiles(), {QString::number(s.stars)})};
}

} // namespace Kaminor
