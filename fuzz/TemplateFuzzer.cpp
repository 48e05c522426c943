// Fuzz target: the template list file, and that what it accepts saves and reads back the same.
#include "FuzzSupport.h"
#include "model/TThTemplateList.h"

#include <cstdint>
#include <string>

namespace {

const ScratchFolder& Scratch() {
  static const ScratchFolder folder("template_fuzzer");
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const LocalPath input = Scratch().write("input.dat", data, size);

  TThTemplateList list;
  list.Add(std::make_unique<TThTemplate>());
  const bool loaded = list.LoadFromFile(input);
  // Every entry takes at least its 8 bytes, except the one a damaged file ends inside.
  Check(static_cast<std::size_t>(list.Count()) <= size / 8 + 1);
  if (!loaded) {
    Check(!list.LastError().empty());
    return 0;
  }

  const LocalPath output = Scratch().path("output.dat");
  Check(list.SaveToFile(output));
  const std::string first = Contents(output);
  TThTemplateList reread;
  Check(reread.LoadFromFile(output) && reread.Count() == list.Count());
  for (int i = 0; i < list.Count(); ++i) {
    Check(reread.Items(i)->BackGroundImageNo == list.Items(i)->BackGroundImageNo);
    Check(reread.Items(i)->Title == list.Items(i)->Title);
  }
  Check(reread.SaveToFile(output) && Contents(output) == first);
  return 0;
}
