#pragma once

// The process's VeriBaglanti objects, kept so that the program's ways out can close them all
// (VeriBaglanti::tumBaglantilariKapat, defined beside the list): open transactions rolled back,
// the write-ahead log of each file merged into it and emptied, the connections closed.

class VeriBaglanti;

namespace acikbaglantilar {

// The first object made also has the list closed on the program's ways out.
void ekle(VeriBaglanti *vb);
void cikar(VeriBaglanti *vb);

} // namespace acikbaglantilar
