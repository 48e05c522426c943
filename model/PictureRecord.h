// The picture record of the program's files: size, kind, then the encoded file image.
#pragma once

class StreamReader;
class StreamWriter;
class TThPicture;

// An empty holder is the size 0 alone; otherwise the size, the kind and the bytes.
bool WritePicture(const TThPicture& picture, StreamWriter& stream);
// A stored size of 0, or a kind other than 1 to 4, leaves the holder empty; the bytes of an
// unknown kind are skipped. A size beyond the bytes left, or an image whose header cannot be
// read, fails the stream.
bool ReadPicture(TThPicture& picture, StreamReader& stream);
