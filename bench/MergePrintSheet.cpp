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
  if (!document.LoadFromFile(argv[1])) {
    std::cerr << document.LastError() << '\n';
    return 1;
  }
  std::string png;
  std::string reason;
  if (!ReadWholeFile(argv[2], png, reason, MaxPictureFileBytes) || !document.Picture.Assign(PictureKind::Png, png)) {
    std::cerr << "the background cannot be read: " << reason << '\n';
    return 1;
  }
  EnsureAllFrameKinds(document);
  document.PaperConfig.PaperName = "A4";
  document.PaperConfig.PaperWidth = 297;
  document.PaperConfig.PaperHeight = 210;
  if (!document.SaveToFile(argv[3])) {
    std::cerr << document.LastError() << '\n';
    return 1;
  }
  return 0;
}
