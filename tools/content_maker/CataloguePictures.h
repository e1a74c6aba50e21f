#pragma once
// The pictures of the texture catalogue (registry/textures.tsv through the
// game's generated catalogue): one file per row, at the row's size, with
// the look its rule gives (PictureLooks.h).

#include <map>
#include <string>
#include <vector>

#include "MakeContext.h"
#include "PictureLooks.h"

namespace ContentMaker {

struct CataloguePicture {
    std::string path;  // as the game writes it
    int width = 0;
    int height = 0;
    int hitMode = 0;
    PictureLook look = PictureLook::Panel;
};

// Every catalogue row with the size its file gets; throws when a row
// without a size has no rule that gives one.
std::vector<CataloguePicture> CataloguePictures();

void AddCataloguePictureJobs(const MakeContext& context, std::vector<Job>& jobs);
// Paints again, with their cuts, the pictures the cuts name (catalogue paths
// with forward slashes).
void AddCutPictureJobs(const MakeContext& context, const std::map<std::string, PictureCut>& cuts, std::vector<Job>& jobs);

}  // namespace ContentMaker
