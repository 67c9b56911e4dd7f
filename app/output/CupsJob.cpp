#include "output/CupsJob.h"

#include <QUrl>

#include <cups/cups.h>

#include <memory>

namespace quillory {
namespace {

struct HttpClose {
    void operator()(http_t* http) const { httpClose(http); }
};
struct IppDelete {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using Http = std::unique_ptr<http_t, HttpClose>;
using Ipp = std::unique_ptr<ipp_t, IppDelete>;

Http connectTo(const CupsServer& server, int timeoutMs) {
    const QByteArray host = server.host.isEmpty() ? QByteArray(cupsServer()) : server.host.toUtf8();
    const int port = server.port > 0 ? server.port : ippPort();
    Http http(httpConnect2(host.constData(), port, nullptr, AF_UNSPEC, cupsEncryption(), 1,
                           timeoutMs, nullptr));
    if (http)
        httpSetTimeout(http.get(), timeoutMs / 1000.0, nullptr, nullptr);
    return http;
}

Ipp printJobRequest(const CupsJob& job, const QByteArray& resource) {
    char uri[HTTP_MAX_URI];
    httpAssembleURI(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", 0,
                    resource.constData());
    Ipp request(ippNewRequest(IPP_OP_PRINT_JOB));
    ipp_t* r = request.get();
    ippAddString(r, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(r, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddString(r, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr,
                 job.title.toUtf8().constData());
    ippAddString(r, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr,
                 job.format.toUtf8().constData());
    if (job.copies > 1)
        ippAddInteger(r, IPP_TAG_JOB, IPP_TAG_INTEGER, "copies", job.copies);
    return request;
}

QString lastError() {
    return QString::fromUtf8(cupsLastErrorString());
}

} // namespace

CupsJobResult sendCupsJob(const CupsServer& server, const CupsJob& job, int timeoutMs) {
    CupsJobResult result;
    Http http = connectTo(server, timeoutMs);
    if (!http) {
        result.error = QStringLiteral("the print server does not answer");
        return result;
    }
    const QByteArray resource = "/printers/" + QUrl::toPercentEncoding(job.queue);
    Ipp request = printJobRequest(job, resource);
    // The length of the document is left open: the data follows in chunks.
    http_status_t status = cupsSendRequest(http.get(), request.get(), resource.constData(), 0);
    if (status == HTTP_STATUS_CONTINUE)
        status = cupsWriteRequestData(http.get(), job.data.constData(),
                                      static_cast<size_t>(job.data.size()));
    Ipp response(cupsGetResponse(http.get(), resource.constData()));
    if (status != HTTP_STATUS_CONTINUE || cupsLastError() > IPP_STATUS_OK_CONFLICTING) {
        result.error = lastError();
        return result;
    }
    ipp_attribute_t* id = ippFindAttribute(response.get(), "job-id", IPP_TAG_INTEGER);
    result.sent = true;
    result.jobId = id ? ippGetInteger(id, 0) : 0;
    return result;
}

} // namespace quillory
