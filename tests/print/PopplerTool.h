// Running poppler's command-line tools on the PDF files the tests write.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The standard output of a poppler tool (pdftotext, pdftoppm, pdfinfo, …); empty, with a warning,
// when the tool does not succeed within half a minute.
QByteArray RunPopplerTool(const QString& tool, const QStringList& arguments);
