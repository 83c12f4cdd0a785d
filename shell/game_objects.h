#pragma once
// Object numbers of the game's pictures, as GameInit stored them. A failed
// load leaves 0 (the Buffer sprite), which draws nothing visible.

extern int ObjEn;             // "BMP\en.BMP" (loaded, never drawn)
extern int ObjEn1;            // "BMP\en1.BMP" (loaded, never drawn)
extern int ObjTiles;          // "BMP\m_cp.bmp"
extern int ObjRooms[3][3];    // [column][row], 768 x 576 each
extern int ObjFrame;          // "BMP\waku.BMP"
extern int ObjItems;          // "BMP\item.bmp"
extern int ObjShockField;     // "BMP\biribiri.bmp"
extern int ObjStrikeVertical;    // "BMP\g_a1.bmp" (up and down)
extern int ObjStrikeHorizontal;  // "BMP\g_a2.bmp" (left and right)
extern int ObjArrows;         // "bmp\Ya.bmp"
extern int ObjArcher;         // "bmp\atya.bmp"
extern int ObjBlocker;        // "bmp\tate1.bmp"
extern int ObjStriker;        // "bmp\enemy00_00.bmp"
extern int ObjChaser;         // "bmp\enemy00_01.bmp"
extern int ObjDragonHead;     // "bmp\boss01\dragon_head.bmp"
extern int ObjDragonWings;    // "bmp\boss01\dragon_haba00.bmp"
extern int ObjPrincess;       // "BMP\princess.bmp"
extern int ObjMembers[3];     // "BMP\damenzu_00.bmp" .. "_02.bmp"
extern int ObjMemberEffect;   // "BMP\damenzu_ef00.bmp"
