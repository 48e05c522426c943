// A display list of drawing commands in sheet units (1/100 inch), replayed at any scale.
#include "render/Metafile.h"

void Metafile::SetSize(int width, int height) {
  m_width = width;
  m_height = height;
}

void Metafile::Add(MetafileCommand command) { m_commands.push_back(std::move(command)); }
