#include "sample/content/texts.h"

#include "sample/writers/bytes.h"

void sample::WriteTexts(const std::filesystem::path& folder)
{
    Save(folder / "Patch.ver", {1, 0, 0});
}
