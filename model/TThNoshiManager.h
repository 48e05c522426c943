// The noshi document: everything that makes up one sheet and is saved in one document file.
#pragma once

#include "model/TThNoshiCsvManager.h"
#include "model/TThNoshiLayout.h"
#include "model/TThPaperConfig.h"
#include "model/TThPicture.h"
#include "model/TThStringFrameList.h"

#include <cstdint>
#include <string>

class StreamReader;
class StreamWriter;

namespace DrawMode {
enum : std::uint8_t { Normal = 0, Csv = 1 };
}

class TThNoshiManager {
 public:
  TThNoshiManager();
  TThNoshiManager(const TThNoshiManager&) = delete;
  TThNoshiManager& operator=(const TThNoshiManager&) = delete;

  // Reads a document file. All or nothing: the document changes only when the whole file was read;
  // otherwise it stays as it was and LastError tells why.
  bool LoadFromFile(const std::string& path);
  // Writes the document file without ever destroying the previous one: a failed save keeps it.
  bool SaveToFile(const std::string& path);
  // The document file's contents, read into this document in place and written from it.
  bool LoadFromStream(StreamReader& stream);
  bool SaveToStream(StreamWriter& stream) const;
  // Empties the document for a new sheet: the Title's text, fonts, background, layout and paper stay.
  void StartNewSheet();

  // Why the last LoadFromFile or SaveToFile failed, for a message to the user (UTF-8).
  const std::string& LastError() const { return m_lastError; }

  std::uint8_t DrawMode = DrawMode::Normal;
  std::int32_t BackGroundImageNo = 0;
  TThPicture Picture;
  TThStringFrameList StringFrames;
  TThNoshiLayout Layout;
  TThPaperConfig PaperConfig;
  TThNoshiCsvManager CsvManager;

 private:
  void TakeContentsOf(TThNoshiManager& other);

  std::string m_lastError;
};
