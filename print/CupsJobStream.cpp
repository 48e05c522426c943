// One job of the print service, its document sent as it is written.
#include "print/CupsJobStream.h"

#include <cups/cups.h>

#include <csignal>
#include <cstring>

namespace {

constexpr int ConnectTimeout = 30000;  // ms

bool Succeeded(ipp_status_t status) { return status < IPP_STATUS_REDIRECTION_OTHER_SITE; }

// What a refusal of the service means for the user; the service's own words follow it.
QString ServiceErrorText(ipp_status_t status) {
  switch (status) {
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
      return QStringLiteral("プリンターが印刷を受け付けていません");
    case IPP_STATUS_ERROR_NOT_FOUND:
      return QStringLiteral("プリンターが見つかりません");
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
      return QStringLiteral("印刷サービスに接続できません");
    case IPP_STATUS_ERROR_REQUEST_ENTITY:
      return QStringLiteral("印刷サービスが印刷データを保存できませんでした");
    case IPP_STATUS_ERROR_FORBIDDEN:
    case IPP_STATUS_ERROR_NOT_AUTHORIZED:
    case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
    case IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED:
      return QStringLiteral("このプリンターで印刷する権限がありません");
    case IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED:
      return QStringLiteral("プリンターがPDFの印刷データを受け付けません");
    default:
      return QStringLiteral("印刷サービスが印刷を受け付けませんでした");
  }
}

// A refusal the service answered in HTTP while the document was on its way.
QString HttpErrorText(http_status_t status) {
  if (status == HTTP_STATUS_REQUEST_TOO_LARGE) return QStringLiteral("印刷サービスが印刷データを保存できませんでした");
  return QStringLiteral("印刷サービスが印刷データを受け取りませんでした");
}

QString JobStateText(int state) {
  switch (state) {
    case IPP_JSTATE_PENDING:
    case IPP_JSTATE_HELD:
      return QStringLiteral("処理待ち");
    case IPP_JSTATE_PROCESSING:
      return QStringLiteral("印刷中");
    case IPP_JSTATE_STOPPED:
      return QStringLiteral("停止");
    case IPP_JSTATE_CANCELED:
      return QStringLiteral("取り消し");
    case IPP_JSTATE_ABORTED:
      return QStringLiteral("中止");
    case IPP_JSTATE_COMPLETED:
      return QStringLiteral("完了");
    default:
      return {};
  }
}

QString WithDetail(const QString& reason, const char* detail) {
  if (detail == nullptr || *detail == '\0') return reason;
  return reason + QStringLiteral("（%1）").arg(QString::fromLocal8Bit(detail));
}

}  // namespace

CupsJobStream::CupsJobStream() = default;

CupsJobStream::~CupsJobStream() { cancelJob(); }

bool CupsJobStream::openJob(const QString& printer, const QString& title, int copies) {
  if (m_jobId != 0) return false;
  // A print service that goes away while the document is sent must fail the job, not end the
  // program on the broken connection.
  struct sigaction current {};
  if (sigaction(SIGPIPE, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) std::signal(SIGPIPE, SIG_IGN);

  m_printer = printer.toUtf8();
  m_http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, ConnectTimeout, nullptr);
  if (m_http == nullptr) {
    setErrorString(WithDetail(QStringLiteral("印刷サービスに接続できません"), cupsServer()));
    return false;
  }
  const QByteArray name = title.toUtf8();
  cups_option_t* options = nullptr;
  const int optionCount = cupsAddOption("copies", QByteArray::number(copies).constData(), 0, &options);
  m_jobId = cupsCreateJob(m_http, m_printer.constData(), name.constData(), optionCount, options);
  cupsFreeOptions(optionCount, options);
  if (m_jobId == 0) {
    failWithServiceError();
    closeConnection();
    return false;
  }
  if (cupsStartDocument(m_http, m_printer.constData(), m_jobId, name.constData(), CUPS_FORMAT_PDF, 1) !=
      HTTP_STATUS_CONTINUE) {
    failWithServiceError();
    cancelJob();
    return false;
  }
  return open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool CupsJobStream::finishJob() {
  if (m_http == nullptr || m_finished) return false;
  if (!Succeeded(cupsFinishDocument(m_http, m_printer.constData()))) {
    failWithServiceError();
    cancelJob();
    return false;
  }
  m_finished = true;
  m_jobState = askJobState();
  closeConnection();
  close();
  return true;
}

void CupsJobStream::cancelJob() {
  closeConnection();
  if (m_jobId == 0 || m_finished) return;
  m_finished = true;
  // The connection of the job may stand in the middle of its document, so the cancel goes on a new
  // one. When the service is gone there is nobody to tell, and nothing prints either.
  (void)cupsCancelJob2(CUPS_HTTP_DEFAULT, m_printer.constData(), m_jobId, 0);
  close();
}

QString CupsJobStream::askJobState() {
  ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/jobs/%d", m_jobId);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "job-state");
  ipp_t* response = cupsDoRequest(m_http, request, "/");
  ipp_attribute_t* state = ippFindAttribute(response, "job-state", IPP_TAG_ENUM);
  const QString text = state != nullptr ? JobStateText(ippGetInteger(state, 0)) : QString();
  ippDelete(response);
  return text;
}

qint64 CupsJobStream::readData(char*, qint64) { return -1; }

qint64 CupsJobStream::writeData(const char* data, qint64 size) {
  if (m_http == nullptr) return -1;
  const http_status_t status = cupsWriteRequestData(m_http, data, static_cast<std::size_t>(size));
  if (status == HTTP_STATUS_CONTINUE) return size;
  if (status == HTTP_STATUS_ERROR) {
    // The service may close the connection without saying why; the system's reason, when it has one.
    const int error = httpError(m_http);
    setErrorString(
        WithDetail(QStringLiteral("印刷サービスとの接続が切れました"), error != 0 ? std::strerror(error) : nullptr));
  } else {
    setErrorString(WithDetail(HttpErrorText(status), httpStatus(status)));
  }
  return -1;
}

void CupsJobStream::failWithServiceError() {
  // A spool folder that fills up is answered in HTTP, which the IPP status does not tell apart.
  const http_status_t answer = m_http != nullptr ? httpGetStatus(m_http) : HTTP_STATUS_NONE;
  const QString reason =
      answer == HTTP_STATUS_REQUEST_TOO_LARGE ? HttpErrorText(answer) : ServiceErrorText(cupsLastError());
  setErrorString(WithDetail(reason, cupsLastErrorString()));
}

void CupsJobStream::closeConnection() {
  if (m_http == nullptr) return;
  httpClose(m_http);
  m_http = nullptr;
}
