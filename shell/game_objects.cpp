/*
 * Holds the picture numbers that GameInit stores and later Draw calls pass on; each is 0 until
 * then.
 */
#include "shell/game_objects.h"

int ObjEn = 0;
int ObjEn1 = 0;
int ObjTiles = 0;
int ObjRooms[3][3] = {};
int ObjFrame = 0;
int ObjItems = 0;
int ObjShockField = 0;
int ObjStrikeVertical = 0;
int ObjStrikeHorizontal = 0;
int ObjArrows = 0;
int ObjArcher = 0;
int ObjBlocker = 0;
int ObjStriker = 0;
int ObjChaser = 0;
int ObjDragonHead = 0;
int ObjDragonWings = 0;
int ObjPrincess = 0;
int ObjMembers[3] = {};
int ObjMemberEffect = 0;
