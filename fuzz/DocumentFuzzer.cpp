// Fuzz target: the document reader, and that what it accepts saves and reads back the same.
#include "model/StreamReader.h"
#include "model/StreamWriter.h"
#include "model/TThNoshiManager.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TThNoshiManager document;
  StreamReader reader(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!document.LoadFromStream(reader)) return 0;
  document.Picture.Image();

  StreamWriter first;
  if (!document.SaveToStream(first)) std::abort();
  TThNoshiManager reread;
  StreamReader again(first.Buffer());
  if (!reread.LoadFromStream(again)) std::abort();
  StreamWriter second;
  if (!reread.SaveToStream(second) || second.Buffer() != first.Buffer()) std::abort();

  document.StartNewSheet();
  return 0;
}
