// Sizing a stove to a room: the need over rooms worked out by hand, the base
// temperature against the zone table, the verdict's bounds and what is refused.
#include "DefaultLocale.h"
#include "core/Sizing.h"

#include <QSet>
#include <QTest>

using namespace Kaminor;

Q_DECLARE_METATYPE(RoomInputs)
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(Verdict)

class TestSizing : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }

    void needOfRooms_data()
    {
        QTest::addColumn<RoomInputs>("room");
        QTest::addColumn<double>("volume");
        QTest::addColumn<double>("tb");
        QTest::addColumn<double>("needKw");
        QTest::addColumn<std::optional<int>>("yearlyKwh");
        // P = G × V × (19 − Tb); yearly = G × V × degree-days × 24 h, to ten kWh.
        // 1.8 × 75 × 29 = 3915 W; 1.8 × 75 × 2450 × 24 = 7938 kWh.
        QTest::newRow("uninsulated, Rhône, 150 m")
            << RoomInputs{30, 2.5, BuildPeriod::NotInsulated, "69", 150, 0} << 75.0 << -10.0 << 3.9
            << std::optional(7940);
        // 1.05 × 250 × 23 = 6037.5 W; 1.05 × 250 × 2350 × 24 = 14805 kWh, half up.
        QTest::newRow("1990s, Finistère, sea level")
            << RoomInputs{100, 2.5, BuildPeriod::From1990, "29", 0, 0} << 250.0 << -4.0 << 6.0
            << std::optional(14810);
        // 0.5 × 109.2 × 21 = 1146.6 W; 0.5 × 109.2 × 1350 × 24 = 1769.04 kWh.
        QTest::newRow("2013 and after, Corse-du-Sud")
            << RoomInputs{45.5, 2.4, BuildPeriod::From2013, "2a", 0, 0} << 109.2 << -2.0 << 1.1
            << std::optional(1770);
        // Zone I at 401-600 m: -19 °C. 1.5 × 180 × 38 = 10260 W; 1.5 × 180 × 2950 × 24 = 19116 kWh.
        QTest::newRow("before 1975, Bas-Rhin, 450 m")
            << RoomInputs{60, 3, BuildPeriod::Before1975, "67", 450, 0} << 180.0 << -19.0 << 10.3
            << std::optional(19120);
        // Typed base temperature, no degree-days: 0.8 × 100 × 25.5 = 2040 W.
        QTest::newRow("another place") << RoomInputs{40, 2.5, BuildPeriod::From2006, "", 0, -6.5} << 100.0 << -6.5
                                       << 2.0 << std::optional<int>();
        // Overseas: typed too. 1.15 × 143.75 × 7 = 1157.2 W.
        QTest::newRow("La Réunion") << RoomInputs{57.5, 2.5, BuildPeriod::From1983, "974", 1200, 12} << 143.75
                                    << 12.0 << 1.2 << std::optional<int>();
        // 1.3 × 2600 × 29 = 98020 W; 1.3 × 2600 × 2700 × 24 = 219024 kWh: the
        // largest room allowed still gets a result.
        QTest::newRow("largest room") << RoomInputs{1000, 2.6, BuildPeriod::From1975, "01", 0, 0} << 2600.0
                                      << -10.0 << 98.0 << std::optional(219020);
    }
    void needOfRooms()
    {
        QFETCH(RoomInputs, room);
        QFETCH(double, volume);
        QFETCH(double, tb);
        QFETCH(double, needKw);
        QFETCH(std::optional<int>, yearlyKwh);
        const std::optional<RoomSizing> s = sizeRoom(room);
        QVERIFY(s);
        QCOMPARE(s->volumeM3, volume);
        QCOMPARE(s->baseTempC, tb);
        QCOMPARE(s->needKw, needKw);
        QCOMPARE(s->yearlyNeedKwh, yearlyKwh);
        QCOMPARE(s->room, room);
    }

    // The sentence of the window, in both languages.
    void sentences()
    {
        const RoomSizing s = *sizeRoom({30, 2.5, BuildPeriod::NotInsulated, "69", 150, 0});
        QCOMPARE(needSentence(s), QStringLiteral(u"Besoin de chauffage : 3,9 kW (75 m³, −10 °C de base)"));
        QCOMPARE(yearlyNeedSentence(s), QStringLiteral(u"Besoin annuel : 7940 kWh (2450 degrés-jours)"));
        QCOMPARE(sizingSheetLine(sizingFor(s, 7)),
                 QStringLiteral(u"Dimensionnement : pièce de 30 m² × 2,5 m, −10 °C de base, besoin 3,9 kW : "
                                u"surdimensionné"));
        const RoomSizing elsewhere = *sizeRoom({30, 2.5, BuildPeriod::NotInsulated, "", 0, 3});
        QCOMPARE(yearlyNeedSentence(elsewhere),
                 QStringLiteral(u"Besoin annuel : pas de degrés-jours pour ce lieu"));

        DefaultLocale english(QLocale(QLocale::English, QLocale::UnitedKingdom));
        QCOMPARE(needSentence(s), QStringLiteral(u"Heat need: 3.9 kW (75 m³, base temperature −10 °C)"));
        QCOMPARE(sizingSheetLine(sizingFor(s, 4)),
                 QStringLiteral(u"Sizing: room of 30 m² × 2.5 m, base temperature −10 °C, need 3.9 kW: suitable"));
    }

    // Against the zone table: a few départements at a few altitudes.
    void baseTemperatures_data()
    {
        QTest::addColumn<QString>("departement");
        QTest::addColumn<double>("altitude");
        QTest::addColumn<std::optional<int>>("tb");
        QTest::newRow("Rhône (G), 0 m") << "69" << 0.0 << std::optional(-10);
        QTest::newRow("Rhône (G), 200 m") << "69" << 200.0 << std::optional(-10);
        QTest::newRow("Rhône (G), 201 m") << "69" << 201.0 << std::optional(-11);
        QTest::newRow("Rhône (G), 800 m") << "69" << 800.0 << std::optional(-14);
        // Briançon, 1 200 m in zone G.
        QTest::newRow("Hautes-Alpes (G), 1200 m") << "05" << 1200.0 << std::optional(-19);
        // Le Havre, 70 m in zone D.
        QTest::newRow("Seine-Maritime (D), 70 m") << "76" << 70.0 << std::optional(-7);
        QTest::newRow("Haute-Corse (A), 0 m") << "2B" << 0.0 << std::optional(-2);
        QTest::newRow("Haute-Corse (A), 900 m") << "2B" << 900.0 << std::optional(-6);
        QTest::newRow("Finistère (B), 50 m") << "29" << 50.0 << std::optional(-4);
        QTest::newRow("Nord (F), 20 m") << "59" << 20.0 << std::optional(-9);
        QTest::newRow("Doubs (H), 500 m") << "25" << 500.0 << std::optional(-15);
        QTest::newRow("Vosges (I), 350 m") << "88" << 350.0 << std::optional(-15);
        QTest::newRow("Bouches-du-Rhône (C), 2200 m") << "13" << 2200.0 << std::optional(-15);
        QTest::newRow("above the table") << "13" << 2200.5 << std::optional<int>();
        QTest::newRow("below sea level") << "13" << -1.0 << std::optional<int>();
    }
    void baseTemperatures()
    {
        QFETCH(QString, departement);
        QFETCH(double, altitude);
        QFETCH(std::optional<int>, tb);
        const Departement* d = departementByCode(departement);
        QVERIFY(d && d->zone);
        QCOMPARE(baseTemperature(*d->zone, altitude), tb);
    }

    // Every département once, Corsica's two and the overseas ones included,
    // in the order the window lists them; only the overseas ones have no zone.
    void departementList()
    {
        QStringList codes;
        for (const Departement& d : departements()) {
            codes << QString::fromUtf8(d.code);
            const bool overseas = codes.last().size() == 3;
            QCOMPARE(d.zone.has_value(), !overseas);
            QCOMPARE(d.degreeDays > 0, !overseas);
        }
        QCOMPARE(codes.size(), 101);
        QCOMPARE(QSet<QString>(codes.begin(), codes.end()).size(), codes.size());
        QCOMPARE(codes.mid(18, 4), QStringList({"19", "2A", "2B", "21"}));
        QCOMPARE(codes.mid(96), QStringList({"971", "972", "973", "974", "976"}));
        QCOMPARE(departementCaption(*departementByCode("69")), QStringLiteral(u"69 – Rhône"));
        QVERIFY(!departementByCode("20") && !departementByCode("975") && !departementByCode(""));
    }

    // The items that have a first year begin with it, so that typing selects them.
    void periods()
    {
        QCOMPARE(periodCaption(BuildPeriod::NotInsulated), QStringLiteral(u"Maison non isolée"));
        QCOMPARE(periodCaption(BuildPeriod::From1983), QStringLiteral(u"1983 – 1989"));
        QVERIFY(periodCaption(BuildPeriod::From2013).startsWith(QStringLiteral("2013")));
        const double g[] = {1.8, 1.5, 1.3, 1.15, 1.05, 0.95, 0.8, 0.5};
        for (int p = 0; p < BuildPeriodCount; ++p)
            QCOMPARE(lossCoefficient(static_cast<BuildPeriod>(p)), g[p]);
    }

    // Too weak below the need, suitable up to one and a half times it, on the
    // figures as shown (tenths of a kW).
    void verdicts_data()
    {
        QTest::addColumn<double>("need");
        QTest::addColumn<double>("nominal");
        QTest::addColumn<Verdict>("verdict");
        QTest::newRow("just under") << 6.0 << 5.9 << Verdict::TooWeak;
        QTest::newRow("equal") << 6.0 << 6.0 << Verdict::Suitable;
        QTest::newRow("one and a half times") << 6.0 << 9.0 << Verdict::Suitable;
        QTest::newRow("just over") << 6.0 << 9.1 << Verdict::Oversized;
        QTest::newRow("3.9: 5.8 suits") << 3.9 << 5.8 << Verdict::Suitable;
        QTest::newRow("3.9: 5.9 is over 5.85") << 3.9 << 5.9 << Verdict::Oversized;
        QTest::newRow("no need at all") << 0.0 << 6.0 << Verdict::Oversized;
    }
    void verdicts()
    {
        QFETCH(double, need);
        QFETCH(double, nominal);
        QFETCH(Verdict, verdict);
        QCOMPARE(verdictFor(need, nominal), verdict);
    }

    // Anything outside the window's bounds gives no result.
    void refused_data()
    {
        QTest::addColumn<RoomInputs>("room");
        const RoomInputs ok{30, 2.5, BuildPeriod::From1975, "69", 150, 0};
        const auto with = [ok](auto change) {
            RoomInputs r = ok;
            change(r);
            return r;
        };
        QTest::newRow("no surface") << with([](RoomInputs& r) { r.surfaceM2 = 0; });
        QTest::newRow("negative surface") << with([](RoomInputs& r) { r.surfaceM2 = -30; });
        QTest::newRow("10 000 m²") << with([](RoomInputs& r) { r.surfaceM2 = 10000; });
        QTest::newRow("ceiling 1.4 m") << with([](RoomInputs& r) { r.heightM = 1.4; });
        QTest::newRow("ceiling 12 m") << with([](RoomInputs& r) { r.heightM = 12; });
        QTest::newRow("altitude 3000 m") << with([](RoomInputs& r) { r.altitudeM = 3000; });
        QTest::newRow("no such département") << with([](RoomInputs& r) { r.departement = "99"; });
        QTest::newRow("typed 19 °C") << with([](RoomInputs& r) {
            r.departement.clear();
            r.typedBaseTempC = 19;
        });
        QTest::newRow("typed -41 °C overseas") << with([](RoomInputs& r) {
            r.departement = "971";
            r.typedBaseTempC = -41;
        });
    }
    void refused()
    {
        QFETCH(RoomInputs, room);
        QVERIFY(!sizeRoom(room));
    }
};

QTEST_GUILESS_MAIN(TestSizing)
#include "test_sizing.moc"
