// "Carnet de devis…" from the book window, on the real main window: the
// server's fields follow the choice and are reached from the keyboard,
// "Tester la connexion" and "Copier le carnet local vers le serveur…" work
// against a server of the test's own, and once kept, the choice sends the
// session to the server's book, with Kaminor.conf holding no password.
#include "WindowFixture.h"
#include "app/App.h"
#include "app/Desk.h"
#include "app/Fncts.h"
#include "app/QuoteBookChoice.h"
#include "app/QuoteBookSession.h"
#include "core/FnctsState.h"
#include "quotes/PrivateServer.h"
#include "quotes/ServerQuoteBook.h"
#include "quotes/SqliteQuoteBook.h"
#include "text/FracTexte.h"
#include "text/Localisation.h"
#include "ui/quotes/BookChoice.h"
#include "ui/quotes/QuoteBookWindow.h"
#include "ui/quotes/QuoteCommands.h"
#include "ui/quotes/SaveQuoteDialog.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

using namespace Kaminor;
using namespace KaminorTest;

class TestBookChoice : public QObject {
    Q_OBJECT

    QTemporaryDir m_data;

private slots:
    void initTestCase()
    {
        QVERIFY(m_data.isValid());
        qputenv("XDG_DATA_HOME", m_data.path().toLocal8Bit());
        // Neither libpq's password file nor the environment gives a password here.
        qputenv("PGPASSFILE", QFile::encodeName(m_data.filePath(QStringLiteral("no-pgpass"))));
    }

    void fieldsFollowTheChoice();
    void toTheServerAndBack();
    void largeBookOpensOnItsNewest_data();
    void largeBookOpensOnItsNewest();
};

// The server's fields are off for the local book, and each one has a name
// and is reached by Tab once the server is chosen.
void TestBookChoice::fieldsFollowTheChoice()
{
    BookChoiceDialog dialog(std::nullopt, nullptr);
    const char* const fields[] = {"EdFieldServeur", "EdFieldPort", "EdFieldBase", "EdFieldUtilisateur", "PopupModeSsl",
        "EdFieldMotDePasse", "PushButtTesterConnexion", "PushButtCopierCarnet"};
    for (const char* name : fields)
        QVERIFY2(!named<QWidget>(dialog, name)->isEnabled(), name);
    QVERIFY(!dialog.server());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    named<QRadioButton>(dialog, "RadioCarnetServeur")->click();
    QStringList reached;
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    for (const char* name : fields) {
        QWidget* field = named<QWidget>(dialog, name);
        QVERIFY2(field->isEnabled(), name);
        QVERIFY2(!field->accessibleName().isEmpty() || qobject_cast<QPushButton*>(field), name);
        QVERIFY2(reached.contains(QLatin1String(name)) || qobject_cast<QSpinBox*>(field), name);
    }
    named<QLineEdit>(dialog, "EdFieldServeur")->setText(QStringLiteral(" db.shop.fr "));
    named<QSpinBox>(dialog, "EdFieldPort")->setValue(5433);
    named<QComboBox>(dialog, "PopupModeSsl")->setCurrentText(QStringLiteral("verify-full"));
    QCOMPARE(dialog.server()->uri(), QStringLiteral("postgresql://db.shop.fr:5433/kaminor?sslmode=verify-full"));
}

void TestBookChoice::toTheServerAndBack()
{
    if (PrivateServer::binaries().isEmpty() || !QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
        QSKIP("PostgreSQL (Debian's postgresql) or Qt's driver (libqt6sql6-psql) is missing");
    PrivateServer server;
    QVERIFY2(server.start(), qPrintable(server.why()));

    WindowFixture fixture;
    QVERIFY(fixture.ready());
    Fncts::DrapMenu = false;
    auto w = fixture.openReturningUser(Prefs(), firstRunSelection());
    QVERIFY(w);
    Fncts::DrapMenu = true; // the window is up: its commands run
    QuoteBookSession& session = w->desk().quoteBook();
    QVERIFY(!isServerBook(session.bookPath()));
    QuoteBook* local = session.book(QString());
    QVERIFY(local);
    for (const char* customer : {"Durand", "Petit"}) {
        QuoteInputs in;
        in.selection = firstRunSelection();
        in.customer = QLatin1String(customer);
        in.description = QStringLiteral(" - Kolda Gris\r\n");
        QVERIFY(local->save(*makeQuote(in, QDateTime::currentDateTime())) > 0);
    }
    QuoteBookWindow window(*session.lines(*local), false, w.get());
    w->quoteCommands()->connectWindow(window);

    QStringList told;
    Fncts::ScopedDialogResponder responder([&](QMessageBox& box) {
        told << box.text();
        return 1;
    });
    bool filled = false;
    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<BookChoiceDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        named<QRadioButton>(*dialog, "RadioCarnetServeur")->click();
        named<QLineEdit>(*dialog, "EdFieldServeur")->setText(QStringLiteral("127.0.0.1"));
        named<QSpinBox>(*dialog, "EdFieldPort")->setValue(server.port());
        named<QLineEdit>(*dialog, "EdFieldBase")->setText(PrivateServer::Database);
        named<QLineEdit>(*dialog, "EdFieldUtilisateur")->setText(PrivateServer::Role);
        named<QComboBox>(*dialog, "PopupModeSsl")->setCurrentText(QStringLiteral("disable"));
        // Refused without the password, then accepted with it.
        named<QPushButton>(*dialog, "PushButtTesterConnexion")->click();
        named<QLineEdit>(*dialog, "EdFieldMotDePasse")->setText(PrivateServer::Password);
        named<QPushButton>(*dialog, "PushButtTesterConnexion")->click();
        named<QPushButton>(*dialog, "PushButtCopierCarnet")->click();
        filled = true;
        named<QPushButton>(*dialog, "PushButtEnreg")->click();
    });
    window.PushButtCarnetDevis()->click();
    QVERIFY(filled);
    QCOMPARE(told,
        (QStringList{Localisation::Txt_CarnetConnexionEchec(), Localisation::Txt_CarnetConnexionOk(),
            Localisation::Txt_CarnetCopier(), Fncts::FillTexte(Localisation::Txt_CarnetCopie(), {"2"})}));

    // The session uses the server's book, with the password kept in memory only.
    const QString chosen = server.uri() + QStringLiteral("?sslmode=disable");
    QCOMPARE(session.bookPath(), chosen);
    QCOMPARE(window.model()->rowCount(), 2);
    QFile settings(quoteBookSettingsFile(Desk::preferencesFolder(w->desk().folders())));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    const QByteArray written = settings.readAll();
    QVERIFY(written.contains(chosen.toUtf8()));
    QVERIFY(!written.contains(PrivateServer::Password.toUtf8()));
    QuoteBook* shared = session.book(QString());
    QVERIFY(shared);
    QCOMPARE(shared->quotes()->size(), 2);
    // Another desk's save shows in the open window within two seconds; the
    // quote chosen there, not the newest, stays selected.
    const qint64 selected = window.model()->quote(1).id;
    window.selectId(selected);
    {
        ServerAddress office = *ServerAddress::fromUri(server.uri());
        office.password = PrivateServer::Password;
        ServerQuoteBook book(office);
        QVERIFY(book.open(QuoteBook::Mode::Desk).ok);
        Quote quote = *shared->quote(shared->quotes()->at(0).id);
        quote.customer = QStringLiteral("Au bureau");
        QVERIFY(book.save(quote) > 0);
    }
    QTRY_COMPARE_WITH_TIMEOUT(window.model()->rowCount(), 3, 2000);
    QCOMPARE(window.selectedId(), std::optional<qint64>(selected));
    // The server stops while the save dialog is open: saving says it cannot
    // be reached, "Réessayer" is the default, the text typed stays; once the
    // server is back, "Réessayer" saves it.
    server.stop();
    told.clear();
    QString defaultButton;
    bool typedKept = false;
    {
        Fncts::ScopedDialogResponder retry([&](QMessageBox& box) {
            told << box.text() + QLatin1Char(' ') + box.informativeText();
            defaultButton = box.defaultButton() ? box.defaultButton()->text() : QString();
            auto* dialog = w->findChild<SaveQuoteDialog*>();
            typedKept = dialog && named<QLineEdit>(*dialog, "EdFieldClient")->text() == QLatin1String("Au salon");
            return server.restart() ? 1 : 2;
        });
        QTimer::singleShot(0, this, [] {
            if (auto* dialog = qobject_cast<SaveQuoteDialog*>(QApplication::activeModalWidget())) {
                named<QLineEdit>(*dialog, "EdFieldClient")->setText(QStringLiteral("Au salon"));
                named<QPushButton>(*dialog, "PushButtEnreg")->click();
            }
        });
        App::instance()->menuItem(QStringLiteral("FichierEnregDevis"))->trigger();
    }
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.at(0).contains(Fncts::FillTexte(Localisation::Txt_DevisServeurInjoignable(), {"127.0.0.1"})),
        qPrintable(told.at(0)));
    QCOMPARE(defaultButton, Localisation::Btn_Reessayer());
    QVERIFY(typedKept);
    QStringList customers;
    const std::optional<QList<Quote>> all = session.book(QString())->quotes();
    QVERIFY(all);
    for (const Quote& quote : *all)
        customers << quote.customer;
    QVERIFY2(customers.contains(QStringLiteral("Au salon")), qPrintable(customers.join(u',')));

    // The local book is kept as it was.
    BookError error;
    const std::unique_ptr<QuoteBook> kept = loadQuoteBook(defaultQuoteBookPath(), error);
    QVERIFY(kept && kept->open(QuoteBook::Mode::Reading).ok);
    QCOMPARE(kept->quotes()->size(), 2);

    // Back to this computer.
    QTimer::singleShot(0, this, [] {
        if (auto* dialog = qobject_cast<BookChoiceDialog*>(QApplication::activeModalWidget())) {
            QVERIFY(named<QRadioButton>(*dialog, "RadioCarnetServeur")->isChecked());
            named<QRadioButton>(*dialog, "RadioCarnetLocal")->click();
            named<QPushButton>(*dialog, "PushButtEnreg")->click();
        }
    });
    window.PushButtCarnetDevis()->click();
    QCOMPARE(session.bookPath(), defaultQuoteBookPath());
}

int main(int argc, char* argv[])
{
    App app(argc, argv);
    TestBookChoice test;
    return QTest::qExec(&test, argc, argv);
}

void TestBookChoice::largeBookOpensOnItsNewest_data()
{
    QTest::addColumn<bool>("onServer");
    QTest::newRow("the shop's server") << true;
    QTest::newRow("this computer, not read ahead") << false;
}

// A book larger than its first look, a server's or one on this computer that
// was not read ahead: the window opens at once on its newest quotes and says
// the others follow, rather than totals of part of the book; then the whole
// book takes their place, with a quote another desk stored meanwhile,
// whichever of the two came first.
void TestBookChoice::largeBookOpensOnItsNewest()
{
    QFETCH(bool, onServer);
    PrivateServer server;
    ServerAddress address;
    QTemporaryDir local;
    QVERIFY(local.isValid());
    const QString localPath = local.filePath(QStringLiteral("Devis.sqlite"));
    if (onServer) {
        if (PrivateServer::binaries().isEmpty() || !QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
            QSKIP("PostgreSQL (Debian's postgresql) or Qt's driver (libqt6sql6-psql) is missing");
        QVERIFY2(server.start(), qPrintable(server.why()));
        address = *ServerAddress::fromUri(server.uri());
        address.password = PrivateServer::Password;
    }
    const auto desk = [&]() -> std::unique_ptr<QuoteBook> {
        if (onServer)
            return std::make_unique<ServerQuoteBook>(address);
        return std::make_unique<SqliteQuoteBook>(localPath);
    };
    constexpr int Stored = 520; // more than the first look's 500
    {
        const std::unique_ptr<QuoteBook> book = desk();
        QVERIFY(book->open(QuoteBook::Mode::Desk).ok);
        const QDateTime first(QDate(2026, 1, 5), QTime(8, 0), Qt::UTC);
        for (int i = 0; i < Stored; ++i) {
            Quote quote;
            quote.savedAt = first.addSecs(60 * i);
            quote.customer = QStringLiteral("Client %1").arg(i);
            quote.reference = QStringLiteral("TS-PV-N-1");
            quote.version = QStringLiteral("1.0");
            QVERIFY(book->save(quote) > 0);
        }
    }

    WindowFixture fixture;
    QVERIFY(fixture.ready());
    Fncts::DrapMenu = false;
    auto w = fixture.openReturningUser(Prefs(), firstRunSelection());
    QVERIFY(w);
    Fncts::DrapMenu = true;
    QuoteBookSession& session = w->desk().quoteBook();
    if (onServer) {
        ServerAddress chosen = address;
        chosen.password.clear();
        QVERIFY(chooseQuoteBook(Desk::preferencesFolder(w->desk().folders()), chosen));
        session.followChoice(PrivateServer::Password);
        QVERIFY(isServerBook(session.bookPath()));
    } else {
        // Given once the window is up: nothing of it is read ahead.
        session.setBookPath(localPath);
    }

    int firstRows = -1;
    QString firstCustomer, firstTotals;
    bool whole = false;
    int wholeRows = -1;
    QString wholeNewest, wholeTotals;
    // Runs before the reading in the background can have been handed over.
    QTimer::singleShot(0, this, [&] {
        auto* window = qobject_cast<QuoteBookWindow*>(QApplication::activeModalWidget());
        if (!window)
            return;
        firstRows = window->model()->rowCount();
        firstCustomer = window->model()->quote(0).customer;
        firstTotals = window->LabelTotaux()->text();
        {
            const std::unique_ptr<QuoteBook> office = desk();
            if (office->open(QuoteBook::Mode::Desk).ok) {
                Quote quote;
                quote.savedAt = QDateTime::currentDateTime();
                quote.customer = QStringLiteral("Au bureau");
                quote.reference = QStringLiteral("TS-PV-N-1");
                quote.version = QStringLiteral("1.0");
                office->save(quote);
            }
        }
        QElapsedTimer waited;
        waited.start();
        while (!(window->showsWholeBook() && window->model()->rowCount() == Stored + 1) && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        whole = window->showsWholeBook();
        wholeRows = window->model()->rowCount();
        wholeNewest = window->model()->quote(0).customer;
        wholeTotals = window->LabelTotaux()->text();
        window->reject();
    });
    App::instance()->menuItem(QStringLiteral("FichierDevisListe"))->trigger();
    QCOMPARE(firstRows, 500);
    QCOMPARE(firstCustomer, QStringLiteral("Client %1").arg(Stored - 1));
    QCOMPARE(firstTotals, Localisation::Txt_CarnetLecture());
    QVERIFY(whole);
    QCOMPARE(wholeRows, Stored + 1);
    QCOMPARE(wholeNewest, QStringLiteral("Au bureau"));
    // None of them was issued.
    QCOMPARE(wholeTotals, Fncts::FillTexte(Localisation::Txt_TotalEmis(),
                                           {QStringLiteral("0"), QStringLiteral("0,00\u00a0") + Localisation::LbCurrency()}));
}

#include "test_bookchoice.moc"
