// The noshi document: everything that makes up one sheet and is saved in one document file.
#include "model/TThNoshiManager.h"

#include "model/FileIo.h"
#include "model/PictureRecord.h"
#include "model/StreamReader.h"
#include "model/StreamWriter.h"

namespace {
constexpr const char* DocumentHeader = "NOSHI_MANAGER";
}

TThNoshiManager::TThNoshiManager() = default;

bool TThNoshiManager::LoadFromStream(StreamReader& stream) {
  stream.ReadFileHeader();
  stream.ReadByte(DrawMode);
  stream.ReadInt32(BackGroundImageNo);
  ReadPicture(Picture, stream);
  StringFrames.LoadFromStream(stream);
  Layout.LoadFromStream(stream);
  PaperConfig.LoadFromStream(stream);
  CsvManager.LoadFromStream(stream);
  CsvManager.BackGroundImageNo = BackGroundImageNo;
  return !stream.Failed();
}

bool TThNoshiManager::SaveToStream(StreamWriter& stream) const {
  stream.WriteFileHeader(DocumentHeader);
  stream.WriteByte(DrawMode);
  stream.WriteInt32(BackGroundImageNo);
  WritePicture(Picture, stream);
  StringFrames.SaveToStream(stream);
  Layout.SaveToStream(stream);
  PaperConfig.SaveToStream(stream);
  CsvManager.SaveToStream(stream);
  return !stream.Failed();
}

bool TThNoshiManager::LoadFromFile(const std::string& path) {
  std::string data;
  if (!ReadWholeFile(path, data, m_lastError)) return false;
  // Read into a fresh document, so that a damaged file changes nothing of the open one.
  TThNoshiManager loaded;
  StreamReader stream(data);
  if (!loaded.LoadFromStream(stream)) {
    m_lastError = stream.Error();
    return false;
  }
  TakeContentsOf(loaded);
  m_lastError.clear();
  return true;
}

bool TThNoshiManager::SaveToFile(const std::string& path) {
  StreamWriter stream;
  if (!SaveToStream(stream)) {
    m_lastError = "文書が大きすぎて保存できません";
    return false;
  }
  if (!ReplaceFileContents(path, stream.Buffer(), m_lastError)) return false;
  m_lastError.clear();
  return true;
}

void TThNoshiManager::StartNewSheet() {
  CsvManager.Reset();
  DrawMode = DrawMode::Normal;
  for (int i = 0; i < StringFrames.Count(); ++i)
    if (StringFrames.Items(i)->FrameKind != FrameKind::Title) StringFrames.Items(i)->Content.clear();
}

void TThNoshiManager::TakeContentsOf(TThNoshiManager& other) {
  DrawMode = other.DrawMode;
  BackGroundImageNo = other.BackGroundImageNo;
  Picture = std::move(other.Picture);
  StringFrames = std::move(other.StringFrames);
  Layout = other.Layout;
  PaperConfig = std::move(other.PaperConfig);
  CsvManager = std::move(other.CsvManager);
}
