// The HTTP client through Qt Network.
#include "app/HttpClient.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <memory>
#include <type_traits>

namespace {

class NetworkHttp final : public Kaminor::HttpClient {
public:
    explicit NetworkHttp(QObject* parent)
        : HttpClient(parent)
        , m_manager(new QNetworkAccessManager(this))
    {
        m_manager->setProxy(QNetworkProxy::NoProxy);
    }

    void get(const QUrl& url, int timeoutMs, qint64 maxBytes, Done done) override
    {
        QNetworkReply* reply = m_manager->get(QNetworkRequest(url));

        struct Transfer {
            QByteArray content;
            bool oversized = false;
            bool timedOut = false;
            bool done = false;
        };
        auto transfer = std::make_shared<Transfer>();
        auto* deadline = new QTimer(reply);
        deadline->setSingleShot(true);
        deadline->setInterval(timeoutMs);

        const auto take = [reply, transfer, maxBytes] {
            if (transfer->oversized)
                return;
            transfer->content += reply->read(maxBytes + 1 - transfer->content.size());
            if (transfer->content.size() > maxBytes) {
                transfer->oversized = true;
                transfer->content.clear();
                reply->abort();
            }
        };

        connect(deadline, &QTimer::timeout, reply, [reply, transfer] {
            transfer->timedOut = true;
            reply->abort();
        });
        connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, transfer, maxBytes] {
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            if (length.isValid() && length.toLongLong() > maxBytes && !transfer->oversized) {
                transfer->oversized = true;
                reply->abort();
            }
        });
        connect(reply, &QNetworkReply::readyRead, reply, take);
        connect(reply, &QNetworkReply::finished, this, [reply, transfer, deadline, take, done = std::move(done)] {
            if (transfer->done)
                return;
            transfer->done = true;
            deadline->stop();
            Result result;
            // The errors below 100 are the connection's (refused, reset, cut short ...).
            const QNetworkReply::NetworkError error = reply->error();
            const bool connectionFailed =
                error > QNetworkReply::NoError && error <= QNetworkReply::UnknownNetworkError;
            if (transfer->timedOut) {
                result.errorCode = QNetworkReply::TimeoutError;
            } else if (transfer->oversized) {
                // Too long to be what was asked for: given without its content.
                result.pageReceived = true;
                result.address = reply->url().toString();
            } else if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid() && !connectionFailed) {
                // A page came back, whatever its status. A page cut short by the
                // connection is not one: its first lines may look whole.
                take();
                result.pageReceived = true;
                result.address = reply->url().toString();
                if (!transfer->oversized)
                    result.content = transfer->content;
            } else {
                result.errorCode = error == QNetworkReply::NoError ? QNetworkReply::UnknownNetworkError : error;
            }
            reply->deleteLater();
            done(result);
        });
        deadline->start();
    }

private:
    QNetworkAccessManager* m_manager;
};

} // namespace

extern "C" Q_DECL_EXPORT Kaminor::HttpClient* kaminor_http_client_v1(QObject* parent)
{
    return new NetworkHttp(parent);
}
static_assert(std::is_same_v<decltype(&kaminor_http_client_v1), KaminorHttpEntry>);
static_assert(Kaminor::HttpClientMissingError == QNetworkReply::UnknownNetworkError);
