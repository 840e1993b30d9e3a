// The about window on a screen of twice the density: its icon and credits logo
// come from the pictures drawn at that size, not from the usual ones enlarged.
#include "app/Fncts.h"
#include "core/FnctsState.h"
#include "ui/WinInfos.h"

#include <QApplication>
#include <QPixmap>
#include <QPushButton>
#include <QtTest>

namespace {

// Pixels further than rounding apart, where the second picture is opaque (the
// window's background shows through the rest).
int farApart(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    if (x.size() != y.size())
        return -1;
    int far = 0;
    for (int j = 0; j < x.height(); ++j)
        for (int i = 0; i < x.width(); ++i) {
            const QRgb p = x.pixel(i, j), q = y.pixel(i, j);
            if (qAlpha(q) != 255)
                continue;
            far += qAbs(qRed(p) - qRed(q)) > 3 || qAbs(qGreen(p) - qGreen(q)) > 3 || qAbs(qBlue(p) - qBlue(q)) > 3
                   || qAbs(qAlpha(p) - qAlpha(q)) > 3;
        }
    return far;
}

} // namespace

class TestWinInfosDense : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Fncts::setResourcesFolder(qEnvironmentVariable("KAMINOR_SHARE_DIR") + QStringLiteral("/Resources"));
    }

    void crispPictures_data()
    {
        QTest::addColumn<bool>("logo");
        QTest::newRow("icon") << false;
        QTest::newRow("credits logo") << true;
    }
    void crispPictures()
    {
        QFETCH(bool, logo);
        const QImage dense = logo ? Kaminor::maskedPicture(Fncts::CreditsLogo_2x(), Fncts::CreditsLogoMask_2x(), 2)
                                  : Fncts::IconApp_128_2x();
        QVERIFY(!dense.isNull());
        QCOMPARE(dense.deviceIndependentSize(), logo ? QSizeF(146, 22) : QSizeF(128, 128));

        Kaminor::WinInfos w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.devicePixelRatio(), 2.0);
        QWidget* area = logo ? w.CanvDevLogo() : w.CanvIcon();
        const QRect picture(QPoint(0, 0), dense.deviceIndependentSize().toSize());
        const QImage shown = area->grab(picture).toImage();
        QCOMPARE(shown.size(), dense.size());
        QCOMPARE(farApart(shown, dense), 0);
        // The usual picture enlarged is visibly another one.
        const QImage usual = logo ? Kaminor::maskedPicture(Fncts::CreditsLogo(), Fncts::CreditsLogoMask())
                                  : Fncts::IconApp_128();
        QVERIFY(farApart(usual.scaled(dense.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation), dense) > 200);
        w.BoutonOk()->click();
    }
};

int main(int argc, char* argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestWinInfosDense test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_wininfos_dense.moc"
