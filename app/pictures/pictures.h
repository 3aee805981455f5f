#pragma once

// Registers the embedded pictures (":/home/image32/home/…" and the rest). The resources live in a
// static library, so main and every test that loads a picture calls this once first.
void initPictures();

// Lets PNG pictures be read without loading every image plugin installed first; before the
// first picture is read. initPictures() does it too.
void readPngFirst();
