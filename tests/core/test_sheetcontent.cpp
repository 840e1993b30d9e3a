// What the stove sheet says, in which order, and what a customer's sheet leaves out.
#include "core/SheetContent.h"

#include "KaminorConfig.h"

#include <QLocale>
#include <QTest>

using namespace Kaminor;
using Kind = SheetLine::Kind;

Q_DECLARE_METATYPE(QList<SheetLine>)

namespace {

SheetInputs inputs(bool dealer)
{
    SheetInputs in;
    in.dealer = dealer;
    in.makerName = QStringLiteral("Fonderie");
    in.makerSite = QStringLiteral("https://maker.test/");
    in.contactMail = QStringLiteral("contact@maker.test");
    in.date = QStringLiteral("samedi 12 décembre 2026");
    in.reference = QStringLiteral("KD-PA-G-AGT-BA");
    in.description = QStringLiteral(" - Kolda Gris\n   - Cotés : Acier\n");
    in.prices = QStringLiteral("Prix HT : 1974,80 €\nCoût final : 2369,76 € \n");
    // Typed in the preferences window: lone CRs, a CR LF, a blank line inside, empty lines at the end.
    in.details = QStringLiteral("Poêles Martin\r\n3 rue Haute\r\r06 00 00 00 00\r\r");
    return in;
}

} // namespace

class TestSheetContent : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }

    void lines_data()
    {
        QTest::addColumn<bool>("dealer");
        QTest::addColumn<QList<SheetLine>>("tail"); // after the description
        QTest::newRow("dealer") << true
                                << QList<SheetLine>{{Kind::Heading, "Prix"},
                                                    {Kind::Price, "Prix HT : 1974,80 €"},
                                                    {Kind::Price, "Coût final : 2369,76 € "},
                                                    {Kind::Heading, "Votre revendeur :"},
                                                    {Kind::Detail, "Poêles Martin"},
                                                    {Kind::Detail, "3 rue Haute"},
                                                    {Kind::Detail, ""},
                                                    {Kind::Detail, "06 00 00 00 00"}};
        // No amount, no coefficient, no dealer: the maker's addresses.
        QTest::newRow("customer") << false
                                  << QList<SheetLine>{{Kind::Heading, "Pour nous contacter"},
                                                      {Kind::Contact, "contact@maker.test"},
                                                      {Kind::Contact, "https://maker.test/"}};
    }
    void lines()
    {
        QFETCH(bool, dealer);
        QFETCH(QList<SheetLine>, tail);
        const QList<SheetLine> head{{Kind::MakerName, "Fonderie"},
                                    {Kind::MakerSite, "https://maker.test/"},
                                    {Kind::Date, "samedi 12 décembre 2026"},
                                    {Kind::Reference, "Référence photo : KD-PA-G-AGT-BA", "kaminor:KD-PA-G-AGT-BA"},
                                    {Kind::Photo, ""},
                                    {Kind::Description, " - Kolda Gris"},
                                    {Kind::Description, "   - Cotés : Acier"}};
        QCOMPARE(SheetLines(inputs(dealer)), head + tail);
    }

    void englishTexts()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const QList<SheetLine> dealer = SheetLines(inputs(true));
        const QList<SheetLine> customer = SheetLines(inputs(false));
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        QCOMPARE(dealer.at(3).text, QStringLiteral("Photo reference: KD-PA-G-AGT-BA"));
        QVERIFY(dealer.contains(SheetLine{Kind::Heading, "Your dealer:"}));
        QVERIFY(customer.contains(SheetLine{Kind::Heading, "Contact us"}));
    }

    void titleAndCreator()
    {
        QCOMPARE(SheetTitle("TS-PV-N-PGN-DPGN-TPGN-BV"), QStringLiteral(u"Kaminor \u2013 TS-PV-N-PGN-DPGN-TPGN-BV"));
        QCOMPARE(SheetCreator(), QStringLiteral("Kaminor ") + KaminorConfig::Version);
    }

    void fileName_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("name");
        QTest::newRow("reference") << "TS-PV-N-PGN-DPGN-TPGN-BV" << "TS-PV-N-PGN-DPGN-TPGN-BV.pdf";
        QTest::newRow("a path") << "../etc/KD" << "Kaminor.._etc_KD.pdf";
        QTest::newRow("dots only") << ".." << "Kaminor...pdf";
        QTest::newRow("refused") << "# # # #" << "_______.pdf";
        QTest::newRow("empty") << "" << "Kaminor.pdf";
    }
    void fileName()
    {
        QFETCH(QString, reference);
        QFETCH(QString, name);
        QCOMPARE(SheetFileName(reference), name);
    }

    void paper_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("letter");
        QTest::newRow("France") << QLocale(QLocale::French, QLocale::France) << false;
        QTest::newRow("United States") << QLocale(QLocale::English, QLocale::UnitedStates) << true;
        QTest::newRow("United Kingdom") << QLocale(QLocale::English, QLocale::UnitedKingdom) << false;
        QTest::newRow("Belgium") << QLocale(QLocale::French, QLocale::Belgium) << false;
    }
    void paper()
    {
        QFETCH(QLocale, locale);
        QFETCH(bool, letter);
        QCOMPARE(SheetUsesLetter(locale), letter);
    }
};

QTEST_GUILESS_MAIN(TestSheetContent)
#include "test_sheetcontent.moc"
