// Writes the document of the merge-printing timings: the factory sheet on A4 landscape, every
// frame kind present, with a given PNG as its background.
//
//   merge_print_sheet FACTORY.dat BACKGROUND.png OUT.dat
#include "model/FileIo.h"
#include "model/FileLimits.h"
#include "model/TThNoshiManager.h"
#include "render/SheetLayout.h"

#include <iostream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: merge_print_sheet FACTORY.dat BACKGROUND.png OUT.dat\n";
    return 2;
  }
  TThNoshiManager document;
  if (!document.LoadFromFile(LocalPath(argv[1]))) {
    std::cerr << document.LastError().view() << '\n';
    return 1;
  }
  std::string png;
  Utf8Text reason;
  if (!ReadWholeFile(LocalPath(argv[2]), png, reason, MaxPictureFileBytes) || !document.Picture.Assign(PictureKind::Png, png)) {
    std::cerr << "the background cannot be read: " << reason.view() << '\n';
    return 1;
  }
  EnsureAllFrameKinds(document);
  document.PaperConfig.PaperName = Cp932Text("A4");
  document.PaperConfig.PaperWidth = 297;
  document.PaperConfig.PaperHeight = 210;
  if (!document.SaveToFile(LocalPath(argv[3]))) {
    std::cerr << document.LastError().view() << '\n';
    return 1;
  }
  return 0;
}
