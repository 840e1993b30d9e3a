// The models' technical data file: the shipped one, every way an entry can be
// wrong (that model loses its data, the others keep theirs), a file that is
// missing or not a data file, and the sheet's lines.
#include "core/ModelData.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Kaminor;

namespace {

QByteArray shippedFile()
{
    QFile file(qEnvironmentVariable("KAMINOR_SOURCE_DIR") + QStringLiteral("/data/Caracteristiques.json"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The shipped file with one model's entry changed.
QByteArray withEntry(const char* code, const std::function<void(QJsonObject&)>& change)
{
    QJsonObject root = QJsonDocument::fromJson(shippedFile()).object();
    QJsonObject models = root.value("models").toObject();
    QJsonObject entry = models.value(QLatin1String(code)).toObject();
    change(entry);
    models.insert(QLatin1String(code), entry);
    root.insert("models", models);
    return QJsonDocument(root).toJson();
}

} // namespace

class TestModelData : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }

    // Five models of example values, said to be examples, in the range of
    // cast-iron log stoves.
    void shippedFile()
    {
        const QByteArray content = ::shippedFile();
        QVERIFY(content.contains("VALEURS D'EXEMPLE") && content.contains("EXAMPLE VALUES"));
        const ModelDataSet set = parseModelData(content);
        QCOMPARE(set.problems, QStringList());
        for (int body = 0; body < ModelCount; ++body) {
            const ModelData* s = set.model(body);
            QVERIFY(s);
            QVERIFY2(s->nominalKw >= 5 && s->nominalKw <= 12, qPrintable(QString::number(body)));
        }
        const ModelData kolda{7, 3.5, 9, 80, 150, 125, 540, 440, 880, 0.08, 25, 7, "A+"};
        QCOMPARE(*set.model(0), kolda);
        QVERIFY(!set.model(-1) && !set.model(ModelCount));
    }

    void entryErrors_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("problem");
        const auto set = [](const char* key, const QJsonValue& value) {
            return [key, value](QJsonObject& e) { e.insert(QLatin1String(key), value); };
        };
        QTest::newRow("missing") << withEntry("TS", [](QJsonObject& e) { e.remove("efficiency_pct"); })
                                 << "TS: efficiency_pct is missing";
        QTest::newRow("text for a number") << withEntry("TS", set("nominal_kw", "8 kW"))
                                           << "TS: nominal_kw is not a number";
        QTest::newRow("negative") << withEntry("TS", set("weight_kg", -145)) << "TS: weight_kg is -145, outside 1 to 2000";
        QTest::newRow("absurd") << withEntry("TS", set("nominal_kw", 1e300)) << "TS: nominal_kw is 1e+300, outside 0.1 to 50";
        QTest::newRow("range without nominal") << withEntry("TS", set("range_kw", QJsonArray{9, 12}))
                                               << "TS: range_kw does not hold nominal_kw";
        QTest::newRow("two sizes") << withEntry("TS", set("size_mm", QJsonArray{580, 460}))
                                   << "TS: size_mm is not a list of 3 numbers";
        QTest::newRow("stars beyond counting") << withEntry("TS", set("flamme_verte_stars", 1e36))
                                               << "TS: flamme_verte_stars is 1e+36, outside 1 to 7";
        QTest::newRow("half a star") << withEntry("TS", set("flamme_verte_stars", 6.5))
                                     << "TS: flamme_verte_stars is not a whole number";
        QTest::newRow("unknown class") << withEntry("TS", set("energy_class", "Z"))
                                       << "TS: energy_class is not one of A+++ A++ A+ A B C D E F G";
        QTest::newRow("empty entry") << withEntry("TS", [](QJsonObject& e) { e = QJsonObject(); })
                                             << "TS: nominal_kw is missing";
    }
    void entryErrors()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, problem);
        const ModelDataSet set = parseModelData(content);
        QCOMPARE(set.problems, QStringList{problem});
        QVERIFY(!set.model(1));
        for (int body : {0, 2, 3, 4})
            QVERIFY(set.model(body));
    }

    // Not the file it should be: no model has data.
    void wholeFileErrors_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("problem"); // a regular expression
        QByteArray cut = ::shippedFile();
        cut.chop(cut.size() / 2);
        QTest::newRow("cut short") << cut << "^not JSON: .* at byte \\d+$";
        QTest::newRow("empty") << QByteArray() << "^not JSON: ";
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10) << "^not JSON: ";
        QTest::newRow("a list") << QByteArray("[1, 2, 3]") << "^no \"models\" object$";
        QTest::newRow("models as a list") << QByteArray("{\"models\": []}") << "^no \"models\" object$";
    }
    void wholeFileErrors()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, problem);
        const ModelDataSet set = parseModelData(content);
        QVERIFY(!set.any());
        QCOMPARE(set.problems.size(), 1);
        QVERIFY2(QRegularExpression(problem).match(set.problems.first()).hasMatch(), qPrintable(set.problems.first()));
    }

    // Each model is told of, unknown codes are ignored.
    void entriesMissing()
    {
        const ModelDataSet set = parseModelData(R"({"models": {"KD": {}, "TS": 5, "XX": 1}})");
        QCOMPARE(set.problems, QStringList({"KD: nominal_kw is missing", "TS: is not an object", "OV: is missing",
                                            "ZT: is missing", "HD: is missing"}));
    }

    // From the disk: each failure gives no data and a line in the log, never a crash.
    void reading()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Caracteristiques.json");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Technical data .*Caracteristiques.json - no file$"));
        QVERIFY(!readModelData(path).any());

        QVERIFY(QDir().mkpath(path));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(" - no file$"));
        QVERIFY(!readModelData(path).any());
        QVERIFY(QDir().rmdir(path));

        QFile big(path);
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.resize(ModelDataMaxBytes + 1));
        big.close();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(" - 1048577 bytes, more than a data file holds$"));
        QVERIFY(!readModelData(path).any());

        QFile good(path);
        QVERIFY(good.open(QIODevice::WriteOnly | QIODevice::Truncate));
        good.write(withEntry("HD", [](QJsonObject& e) { e.insert("co_pct", 12); }));
        good.close();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(" - HD: co_pct is 12, outside 0 to 5$"));
        const ModelDataSet set = readModelData(path);
        QVERIFY(set.model(0) && !set.model(4));
    }

    void sheetLines()
    {
        const ModelDataSet set = parseModelData(::shippedFile());
        QCOMPARE(characteristicLines(*set.model(1)),
                 QStringList(
                     {QStringLiteral(u"Puissance nominale : 8 kW (4 à 10 kW) – Rendement : 79 % – Classe énergétique : A+"),
                      QStringLiteral(u"Dimensions (l × p × h) : 580 × 460 × 960 mm – Poids : 145 kg – Conduit : Ø 150 mm"),
                      QStringLiteral(u"CO à 13 % d'O₂ : 0,09 % – Particules fines : 28 mg/Nm³ – Flamme Verte : 7 étoiles")}));
    }
};

QTEST_GUILESS_MAIN(TestModelData)
#include "test_modeldata.moc"
