// Reading a photo reference: every stove's reference reads back to its stove,
// also through Generate; the forms a user pastes are tolerated; and a reference
// that no stove has is turned down with the part that is wrong.
#include "FakeView.h"
#include "MakeSelection.h"

#include "core/Configurator.h"
#include "core/PhotoReference.h"
#include "core/Rules.h"

#include <QTest>

using namespace Kaminor;
using Fault = ReferenceReading::Fault;

Q_DECLARE_METATYPE(Kaminor::ReferenceReading::Fault)

class TestPhotoReference : public QObject {
    Q_OBJECT

private slots:
    void everyStoveReadsBack()
    {
        const QList<Stove> stoves = buildableStoves();
        QCOMPARE(stoves.size(), 918);
        for (const Stove& stove : stoves) {
            const ReferenceReading r = readReference(stove.reference);
            QVERIFY2(r.ok(), qPrintable(stove.reference + QStringLiteral(": ") + referenceFaultText(r)));
            QCOMPARE(r.reference, stove.reference);
            QCOMPARE(r.selection, stove.selection);
            QCOMPARE(readReference(referenceLink(stove.reference.toLower())).reference, stove.reference);
        }
    }

    // What was read goes through Generate from whatever the window shows: the
    // coupling and the model rules leave it as it is, and the rates stay.
    void generateShowsWhatWasRead()
    {
        Selection shown[] = {firstRunSelection(), sel(1, 0, 1, 4, 2, 2, 1), sel(2, 1, 1, 5, 3, 0, 2)};
        for (Selection& from : shown) {
            from.tva = 2;
            from.credImp = 1;
            FakeView view;
            Configurator config(view);
            view.configurator = &config;
            config.setRemembered(from);
            for (const Stove& stove : buildableStoves()) {
                Fncts::DrapMenu = true;
                config.Generate(readReference(stove.reference).selection);
                QCOMPARE(view.fields.value(Field::Ref), stove.reference);
                QCOMPARE(config.remembered().tva, qint16(2));
                QCOMPARE(config.remembered().credImp, qint16(1));
            }
        }
    }

    void toleratedForms_data()
    {
        QTest::addColumn<QString>("text");
        const QString ref = QStringLiteral("TS-PV-N-PGN-DPGN-TPGN-BV");
        QTest::newRow("blanks and line ending") << QStringLiteral("  \t") + ref + QStringLiteral(" \r\n");
        QTest::newRow("lower case") << ref.toLower();
        QTest::newRow("link") << QStringLiteral("kaminor:") + ref;
        QTest::newRow("link in capitals, blanks") << QStringLiteral(" KAMINOR: ts-pv-n-pgn-dpgn-tpgn-bv ");
        QTest::newRow("link with slashes") << QStringLiteral("kaminor://") + ref + QStringLiteral("/");
        QTest::newRow("typographic dashes") << QStringLiteral(u"TS\u2010PV\u2013N\u2011PGN\u2212DPGN\u2014TPGN-BV");
    }

    void toleratedForms()
    {
        QFETCH(QString, text);
        const ReferenceReading r = readReference(text);
        QVERIFY2(r.ok(), qPrintable(referenceFaultText(r)));
        QCOMPARE(r.reference, QStringLiteral("TS-PV-N-PGN-DPGN-TPGN-BV"));
        QCOMPARE(r.selection, sel(1, 0, 1, 3, 1, 1, 1));
    }

    void faults_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("part");
        QTest::addColumn<int>("position");

        QTest::newRow("blank") << QStringLiteral("   ") << Fault::Empty << QString() << -1;
        QTest::newRow("bare link") << QStringLiteral("kaminor:") << Fault::Empty << QString() << -1;
        QTest::newRow("unknown model") << QStringLiteral("XX-PA-G-AGT") << Fault::UnknownModel << "XX" << 0;
        QTest::newRow("words") << QStringLiteral("bonjour") << Fault::UnknownModel << "bonjour" << 0;
        QTest::newRow("blanks instead of hyphens")
            << QStringLiteral("KD PA G AGT") << Fault::UnknownModel << "KD PA G AGT" << 0;
        QTest::newRow("no model") << QStringLiteral("-PA-G-AGT") << Fault::MissingPiece << QString() << 0;
        QTest::newRow("unknown piece") << QStringLiteral("TS-PA-G-PGN-DPXX") << Fault::UnknownPiece << "-DPXX" << 11;
        QTest::newRow("unknown piece after link")
            << QStringLiteral(" kaminor:KD-PA-Q-AGT") << Fault::UnknownPiece << "-Q" << 14;
        QTest::newRow("trailing hyphen") << QStringLiteral("KD-PA-G-AGT-") << Fault::UnknownPiece << "-" << 11;
        QTest::newRow("doubled hyphen") << QStringLiteral("KD-PA--G-AGT") << Fault::UnknownPiece << "-" << 5;
        QTest::newRow("photo file name") << QStringLiteral("KD-PA-G-AGT.jpg") << Fault::UnknownPiece << "-AGT.jpg"
                                         << 7;
        QTest::newRow("colour before glass") << QStringLiteral("KD-G-PA-AGT") << Fault::MisplacedPiece << "-PA" << 4;
        QTest::newRow("plate before sides")
            << QStringLiteral("KD-PA-G-DPGN-PGN") << Fault::MisplacedPiece << "-PGN" << 12;
        QTest::newRow("glass twice") << QStringLiteral("KD-PA-PV-N-AGT") << Fault::MisplacedPiece << "-PV" << 5;
        QTest::newRow("no glass") << QStringLiteral("KD-N-AGT") << Fault::MissingPiece << QString() << 2;
        QTest::newRow("no sides") << QStringLiteral("KD-PA-G-DPGN") << Fault::MissingPiece << QString() << 7;
        QTest::newRow("model only") << QStringLiteral("TS") << Fault::MissingPiece << QString() << 2;
        QTest::newRow("log-store door on Orvo")
            << QStringLiteral("OV-PA-G-AGT-BA") << Fault::Refused << "-BA" << 11;
        QTest::newRow("tablet off Tessa")
            << QStringLiteral("KD-PA-N-PSE-DPSE-TPSE") << Fault::Refused << "-TPSE" << 16;
        QTest::newRow("printed glass on grey") << QStringLiteral("ZT-PV-G-AGT") << Fault::Refused << "-PV" << 2;
        QTest::newRow("sides and plate of two stones")
            << QStringLiteral("KD-PA-N-PGN-DPSE") << Fault::Refused << "-DPSE" << 11;
        QTest::newRow("tablet of another stone")
            << QStringLiteral("TS-PA-N-AGT-DCBL-TPGN-BA") << Fault::Refused << "-TPGN" << 16;
    }

    void faults()
    {
        QFETCH(QString, text);
        QFETCH(Fault, fault);
        QFETCH(QString, part);
        QFETCH(int, position);

        const ReferenceReading r = readReference(text);
        QCOMPARE(r.fault, fault);
        QCOMPARE(r.part, part);
        QCOMPARE(r.position, qsizetype(position));
        const QString message = referenceFaultText(r);
        if (fault == Fault::Empty) {
            QVERIFY(message.isEmpty());
            return;
        }
        QVERIFY(!message.isEmpty());
        QVERIFY2(!message.contains(QStringLiteral(u"¿%")), qPrintable(message));
        if (!part.isEmpty())
            QVERIFY2(message.contains(QStringLiteral(u"“") + part + QStringLiteral(u"”")), qPrintable(message));
    }

    // The messages say which choice is missing and which pieces clash.
    void messagesNameWhatIsWrong_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("named");
        QTest::newRow("missing colour") << QStringLiteral("KD-PA-AGT") << QStringList{"Couleur du corps", "-G, -N"};
        QTest::newRow("missing model")
            << QStringLiteral("-PA-G-AGT") << QStringList{"Modèle", "KD, TS, OV, ZT, HD"};
        QTest::newRow("Orvo") << QStringLiteral("OV-PA-G-AGT-BV") << QStringList{"Orvo", "“-BV”"};
        QTest::newRow("Tessa only") << QStringLiteral("HD-PA-G-AGT-TCBL") << QStringList{"Tessa", "“-TCBL”"};
        QTest::newRow("grey and printed glass") << QStringLiteral("KD-PV-G-AGT") << QStringList{"“-PV”", "“-G”"};
        QTest::newRow("two stones") << QStringLiteral("TS-PA-N-CBL-TPSE") << QStringList{"“-CBL”", "“-TPSE”"};
        QTest::newRow("order") << QStringLiteral("KD-PA-AGT-N")
                               << QStringList{"“-N”", "Modèle, Porte verre sérigraphié, Couleur du corps"};
    }

    void messagesNameWhatIsWrong()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, named);
        const QString message = referenceFaultText(readReference(text));
        for (const QString& name : named)
            QVERIFY2(message.contains(name), qPrintable(message));
    }
};

QTEST_GUILESS_MAIN(TestPhotoReference)
#include "test_photoreference.moc"
