/*
 * Prints what a shot at a single blue bottle meets: the ray and its hit, the bottle's position,
 * the shoot button's centre, and the score, HUD count and log after one tap.
 */
#include <gtest/gtest.h>
#include "gameplay/LevelWorld.h"
#include "platform/Physics.h"
#include "platform/Camera.h"
TEST(ZzDebug, Ray) {
  LevelWorld level;
  level.Start("object BottleBlue 0 1.2 10\n");
  Camera* cam = Camera::main();
  // (640, 360) is the middle of a 1280 × 720 screen, where the crosshair points.
  Ray r = cam->ScreenPointToRay({640, 360});
  std::printf("ray %f %f %f dir %f %f %f timescale %f\n", r.origin.x, r.origin.y, r.origin.z, r.direction.x, r.direction.y, r.direction.z, Time::timeScale);
  RaycastHit hit;
  bool h = Physics::Raycast(r, hit, 1000);
  std::printf("hit %d %s dist %f\n", h, h ? hit.gameObject()->name.c_str() : "-", hit.distance);
  GameObject* b = GameObject::Find("BottleBlue");
  std::printf("bottle %p %f %f %f\n", (void*)b, b->transform().position().x, b->transform().position().y, b->transform().position().z);
  Vector2 p = level.ShootPoint(); std::printf("shoot %f %f\n", p.x, p.y);
  level.TapShoot();
  std::printf("score %d bts %d\n", GameManager::score, level.gm().btscount);
  for (auto& l : level.world.log) std::printf("log: %s\n", l.c_str());
}
