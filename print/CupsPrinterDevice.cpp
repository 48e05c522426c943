// A printer of the system's print service.
#include "print/CupsPrinterDevice.h"

#include "print/CupsJobStream.h"

#include <cups/cups.h>

namespace {

constexpr int ConnectTimeout = 30000;  // ms

// Only a service that answers can tell that a printer is not there; when it cannot be reached, the
// job's start tells why nothing prints.
bool ServiceLacksPrinter(const QByteArray& name) {
  http_t* http =
      httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, ConnectTimeout, nullptr);
  if (http == nullptr) return false;
  cups_dest_t* destination = cupsGetNamedDest(http, name.constData(), nullptr);
  const bool lacking = destination == nullptr && cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND;
  cupsFreeDests(destination != nullptr ? 1 : 0, destination);
  httpClose(http);
  return lacking;
}

}  // namespace

CupsPrinterDevice::CupsPrinterDevice(QString printerName, QSizeF paperSize)
    : PdfSheetDevice(paperSize), m_printerName(std::move(printerName)) {
  m_valid = !m_printerName.isEmpty() && !ServiceLacksPrinter(m_printerName.toUtf8());
  if (!m_valid) setError(QStringLiteral("プリンター「%1」が見つかりません").arg(m_printerName));
}

CupsPrinterDevice::~CupsPrinterDevice() { discardDocument(); }

QIODevice* CupsPrinterDevice::openOutput() {
  m_job = {};
  if (!m_valid) {
    setError(QStringLiteral("プリンター「%1」が見つかりません").arg(m_printerName));
    return nullptr;
  }
  m_stream = std::make_unique<CupsJobStream>();
  if (!m_stream->openJob(m_printerName, jobTitle(), copyCount())) {
    setError(m_stream->errorString());
    m_stream.reset();
    return nullptr;
  }
  return m_stream.get();
}

bool CupsPrinterDevice::completeOutput() {
  const bool finished = m_stream->finishJob();
  if (finished)
    m_job = {m_stream->jobId(), m_stream->jobState()};
  else
    setError(m_stream->errorString());
  m_stream.reset();
  return finished;
}

void CupsPrinterDevice::abandonOutput() {
  // The stream cancels its job as it goes.
  m_stream.reset();
}
