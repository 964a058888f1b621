// The passes of the world frame, in the order in which they run. Each builds on the render states of the one before.
#pragma once

// The zone itself.
void BeginScenery();
void DrawFloorPass();
void DrawObjectPass();
void DrawWaterPass();

// What lies on the ground, stands on it or flies over it.
void DrawGroundMarks();
void DrawShadows();
void DrawFigures();
void DrawGroundItems();
void DrawProjectiles();
void DrawSkillEffects();
void DrawParticlesAndNumbers();

// Texts and signs that follow things in the world.
void BeginScreenDrawing();
void DrawItemLabels();
void DrawActorTexts();
void DrawEmotions();
void DrawHoverName();
void DrawActorBars();
void DrawActionTarget();

// The interface.
void DrawMiniMapPass();
void DrawPanelPass();
void DrawNotice();
void DrawWorldCursor();

// Whether the zone has fog and the player allows it.
bool IsFogAllowed();
