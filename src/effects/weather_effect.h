// CWeatherEffect: what rain, snow and falling leaves share — the camera, the wind, the update
// period, the particle list with its count changes, and the frame that moves and draws them.
#pragma once
#include <cstdint>
#include <functional>

#include "app/task.h"
#include "app/task_list.h"
#include "effects/weather_math.h"
#include "graphics/alpha_plane.h"

class CArchive;
class CDirectDrawSurface;

// Where an effect runs: the application's task list, the surface it draws on (the back
// buffer), the picture archive (null: loose files) and the transition-in-progress flag.
struct WeatherContext {
  CTaskList* tasks = nullptr;
  CDirectDrawSurface* destination = nullptr;
  CArchive* pictArchive = nullptr;
  std::function<int32_t()> transitionInProgress;
  std::function<void(int32_t)> setTransitionFlag;
};

// What every particle of an effect reads from it (lent for the particle's life).
struct WeatherWorld {
  Vector3 size{10.0f, 10.0f, 10.0f};
  Vector3 wind;
  Matrix4 view = Matrix4::Identity();
  CDirectDrawSurface* destination = nullptr;
  const AlphaPlane* mask = nullptr;
  float threshold = 0;
  // Where the message text lies: no particle is drawn there (null: nowhere). `farGuard` is
  // what spares the particles behind the threshold: the mask and the guard together.
  const AlphaPlane* guard = nullptr;
  const AlphaPlane* farGuard = nullptr;

  float Floor() const { return -size.y / 2; }
};

// One particle: a task of the effect's own list, slot 0 moving it, slot 1 drawing it.
class CWeatherParticle : public CTask {
 public:
  // A particle behind the threshold is hidden wherever the mask byte is not 0.
  static constexpr int kMaskSet = 1;

  CWeatherParticle(const char* name, const WeatherWorld& world) : CTask(name), m_world(&world) {}

  Vector3 position;
  Vector3 offset;
  int32_t sx = 0;
  int32_t sy = 0;
  int32_t visible = 0;

 protected:
  // u = (rand − 16383) × 0.00006103888, about −1..1, from the shared C run-time generator.
  static float RandomUnit();
  // The reset position every kind shares: (u × X/2, Y + u × Y/2, u × Z/2).
  void ResetPosition();
  // The view-space point of the particle's position plus an offset.
  Vector3 ViewPoint(const Vector3& q) const;
  // Whether this particle lies behind the depth threshold and a mask hides it.
  bool Masked() const { return m_world->mask && position.z >= m_world->threshold; }
  // The plane whose set bytes this particle spares: the mask (with the text) behind the
  // threshold, the text in front of it; null when nothing is spared.
  const AlphaPlane* Spared() const {
    if (!Masked()) return m_world->guard;
    return m_world->farGuard ? m_world->farGuard : m_world->mask;
  }

  const WeatherWorld* m_world;
};

class CWeatherEffect : public CTask {
 public:
  static constexpr uint32_t kParticlePriority = 0x80000000u;
  // Counts above this are taken as this: every particle made walks the particle list, so a
  // script's power of millions would stall the game (and exhaust memory) instead of raining.
  static constexpr int32_t kMaxParticles = 5000;

  CWeatherEffect(const char* className, WeatherContext context, int32_t updatePeriod);
  ~CWeatherEffect() override;

  void SetContext(WeatherContext context);
  // Ends the effect: task killed, the particles deleted.
  virtual void Stop();
  // n ≤ 0 stops (n is capped at kMaxParticles); fewer particles are taken away as they leave the view; more are made at
  // once. Only while the effect is in the application's task list.
  void SetCount(int32_t n);
  void SetCameraPosition(float x, float y, float z) { cameraPosition = {x, y, z}; }
  // Radians.
  void SetCameraDirection(float x, float y, float z) { cameraDirection = {x, y, z}; }
  // The plane of the message text the particles keep off (lent; null: none).
  void SetGuard(const AlphaPlane* guard) { m_guard = guard; }

  // The frame (slot 0): the view matrix, then the particles' draw pass, preceded by their update
  // pass once per update period. Nothing while disabled, stopped or while a transition runs.
  uint8_t EventProc();

  bool Running() const { return running != 0; }
  CTaskList& Particles() { return m_particles; }
  const WeatherWorld& World() const { return m_world; }

  // Cleared while drawing is paused (the backlog viewer); every start sets it again.
  int32_t enabled = 1;
  int32_t running = 0;
  Vector3 cameraPosition{0.0f, 0.0f, -2.0f};
  Vector3 cameraDirection;
  int32_t updatePeriod;
  uint32_t lastUpdateTime = 0;
  int32_t particleCount = 0;
  int32_t countToRemove = 0;
  CDirectDrawSurface* background = nullptr;

 protected:
  // Steps 1 and 2 of a start; false when n ≤ 0 or the effect already runs.
  bool BeginStart(int32_t n, CDirectDrawSurface* bg, const AlphaPlane* mask, float threshold);
  // The particles made and the clock set: the end of every start.
  void FinishStart();
  virtual CWeatherParticle* NewParticle() = 0;
  void SetWind(float x, float y, float z) { m_world.wind = {x, y, z}; }
  const WeatherContext& Context() const { return m_context; }

 private:
  void AddParticles(int32_t n);
  void RemoveHiddenParticles();
  bool InApplicationList() const;

  void UpdateGuards();

  WeatherContext m_context;
  WeatherWorld m_world;
  const AlphaPlane* m_guard = nullptr;
  AlphaPlane m_farGuard;  // the mask and the guard together
  CTaskList m_particles;
};
