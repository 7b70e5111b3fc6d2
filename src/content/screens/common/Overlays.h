#pragma once

class Image;
class OpenEffect;
class SceneObject;
class UIPopup;

// What any scene may lay over its screens. Each fills the canvas that it is given.

/// The scene's message box, hidden until it is asked for.
UIPopup& AddPopup(SceneObject& canvas);
/// A sheet of black, to fade a scene in and out by its alpha.
Image& AddFader(SceneObject& canvas, float alpha = 1);
/// The white flash that covers a reveal; inactive until it is played.
OpenEffect& AddRevealFlash(SceneObject& canvas);
