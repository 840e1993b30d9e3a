// The models' technical data: a file of the deployment, read when first
// needed. A model whose entry is missing or wrong has no data; what depends on
// it (its verdict in the sizing window, the characteristics on the sheet) is
// left out, and the reason goes to the log.
#pragma once

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcModelData)

namespace Kaminor {

struct ModelData {
    double nominalKw = 0; // nominal heat output
    double minKw = 0;     // its range
    double maxKw = 0;
    double efficiencyPct = 0;
    double flueMm = 0;    // flue diameter
    double weightKg = 0;
    double widthMm = 0;
    double depthMm = 0;
    double heightMm = 0;
    double coPct = 0;     // CO at 13 % O2
    double dustMgNm3 = 0; // fine particles
    int stars = 0;        // Flamme Verte
    QString energyClass;  // "A+"
    bool operator==(const ModelData&) const = default;
};

inline constexpr int ModelCount = 5;

struct ModelDataSet {
    // By model index (the index of RdButtBody).
    std::array<std::optional<ModelData>, ModelCount> models;
    // What was wrong, one sentence each, for the log.
    QStringList problems;

    // Null when the model has no data.
    const ModelData* model(int body) const;
    bool any() const;
};

// The file's largest accepted size: anything bigger is not such a file.
inline constexpr qint64 ModelDataMaxBytes = 1 << 20;

// Reads the data from the file's content: a JSON object whose "models" object
// holds one entry per model code ("KD" ... "HD"). Other keys are ignored.
// Each entry is taken whole or not at all.
ModelDataSet parseModelData(const QByteArray& content);

// Reads the file at path; a missing, unreadable or oversized file gives no
// data. Every problem is written to the log.
ModelDataSet readModelData(const QString& path);

// The sheet's lines of the model's characteristics, in the user's language.
QStringList characteristicLines(const ModelData& model);

} // namespace Kaminor
