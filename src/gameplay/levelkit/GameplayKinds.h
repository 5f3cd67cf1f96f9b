#pragma once

namespace glimmerfold {

// Registers the object kinds that level files place ("object BottleBlue 0 1 10"), with
// their parameters (key=value after the position; positions in world units, angles in
// degrees, lists separated by commas):
//
//   BottleBlue, BottleGreen, BottleYellow, BottlePink, BottleSpecial   standing bottles
//   Box                                     bonus box (+2 bullets)
//   Character   shirt=red hands=false fruit=none|left|right|both
//   Walker      front=x,y,z back=x,y,z speed=1.5 carry=none|<bottle kind> cycle=false shirt=
//   Table width=2 height=1 · Shelf width=2 levels=2 gap=0.8 · Crate size=0.8 · Barrel
//   Wall width=3 height=1 · Post height=1.2
//   Turntable radius=1 bottles=blue,yellow,...      (turns at 25 degrees per second)
//   Windmill height=3 radius=1.4 speed=40 bottles=...
//   Spinner speed=0,90,0 width=1.6 height=1
//   ThrownBottle kind=blue launch=8 thrust=900     a lob at the start; fails the level on landing
//   BirdRelease speed=5 carry=pink t=0             a bird every 201 frames
//   BirdFlocks speed=5 carry=pink,yellow,blue,green   four lanes (birdinstanciate)
//   FlightLanes speed=5 carry=...                  three lanes (FlightMoveInstance)
//   CarLane speed=4 carry=box|<kind>|none paint=red t=0   a car every 131 frames
//   CarTimer every=5 speed=4 carry=...             a random one of three cars, three lanes
//   AnimalSpawner start=1 every=5 speed=2 carry=yellow
//   WheelSpawner speed=3                           a tyre every 3 s
//   BottleLauncher every=6 kinds=blue,pink launch=8 thrust=900   lobs that fail on landing
//   BottleFountain kind=green mass=8 t=0           flying bottles every 41 frames (harmless landing)
//   RedThrower kind=pink mass=6 t=0                the same from a thrower
//   Parachutes kind=yellow t=0                     a parachute bottle every 101 frames
//   RandomBox                                      one bonus box dropped at random
// The spawners send things along their own forward axis (set with yaw=).
void RegisterGameplayLevelKinds();

}  // namespace glimmerfold
