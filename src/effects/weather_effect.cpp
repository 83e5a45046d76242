// The shared life of the weather effects: start, stop, count changes and the frame.
#include "effects/weather_effect.h"

#include <algorithm>

#include "app/crt_random.h"
#include "graphics/surface.h"
#include "platform/clock.h"

// Drives a weather effect as one task that holds its own list of particle tasks. A start passes
// through BeginStart, which may refuse, then FinishStart, which makes the particles and sets the
// clock. From then on EventProc restores the background, refreshes the planes the particles spare
// and runs the list's passes. SetCount adds particles at once but only notes how many must go;
// RemoveHiddenParticles works that number off on update frames. Particles read the camera, mask
// and destination through the shared m_world.
float CWeatherParticle::RandomUnit() { return static_cast<float>(crtRand() - 16383) * 0.00006103888f; }

// With the default size of 10, x and z fall in about −5..5 and y in about 5..15. The three draws
// come from the shared generator, so their order affects the sequence.
void CWeatherParticle::ResetPosition() {
  const Vector3& size = m_world->size;
  position.x = RandomUnit() * size.x / 2;
  position.y = size.y + RandomUnit() * size.y / 2;
  position.z = RandomUnit() * size.z / 2;
}

Vector3 CWeatherParticle::ViewPoint(const Vector3& q) const {
  return m_world->view.Transform({q.x + position.x, q.y + position.y, q.z + position.z});
}

CWeatherEffect::CWeatherEffect(const char* className, WeatherContext context, int32_t period)
    : CTask(std::string(className) + "::EventProc"), updatePeriod(period), m_context(std::move(context)) {
  BindProc<&CWeatherEffect::EventProc>(0);
  m_world.destination = m_context.destination;
}

CWeatherEffect::~CWeatherEffect() {
  if (m_context.tasks && IsLinked()) m_context.tasks->Unlink(this);
}

void CWeatherEffect::SetContext(WeatherContext context) {
  m_context = std::move(context);
  // EventProc draws to the copy in m_world, so it must follow the context.
  m_world.destination = m_context.destination;
}

bool CWeatherEffect::InApplicationList() const { return m_context.tasks && m_context.tasks->Contains(this); }

bool CWeatherEffect::BeginStart(int32_t n, CDirectDrawSurface* bg, const AlphaPlane* mask, float threshold) {
  // Set before the refusal below, so even a refused start resumes a paused effect.
  enabled = 1;
  if (n <= 0 || running) return false;
  n = std::min(n, kMaxParticles);
  running = 1;
  background = bg;
  m_world.mask = mask;
  m_world.threshold = threshold;
  particleCount = n;
  killed = 0;
  if (m_context.tasks) m_context.tasks->Insert(this, CTaskList::kWeather);
  return true;
}

void CWeatherEffect::FinishStart() {
  AddParticles(particleCount);
  m_world.view = ViewMatrix(cameraPosition, cameraDirection);
  // EventProc adds the period again: with a period of 30, a start at 1000 first moves particles at
  // 1060.
  lastUpdateTime = timeGetTime() + static_cast<uint32_t>(updatePeriod);
}

void CWeatherEffect::AddParticles(int32_t n) {
  for (int32_t i = 0; i < n; ++i) m_particles.InsertOwned(NewParticle(), kParticlePriority, 1);
}

void CWeatherEffect::Stop() {
  if (!running) return;
  killed = 1;
  running = 0;
  m_particles.UnlinkAll();
  countToRemove = 0;
}

void CWeatherEffect::SetCount(int32_t n) {
  if (!InApplicationList()) return;
  if (n <= 0) {
    Stop();
    return;
  }
  // Capped before the comparison, so asking 9000 of an effect already at 5000 changes nothing.
  n = std::min(n, kMaxParticles);
  if (n == particleCount) return;
  if (n < particleCount) {
    countToRemove = particleCount - n;
  } else {
    AddParticles(n - particleCount);
  }
  particleCount = n;
}

void CWeatherEffect::RemoveHiddenParticles() {
  for (CTask* t = m_particles.Head()->next; countToRemove > 0 && t && t != m_particles.Tail(); t = t->next) {
    if (t->priority != kParticlePriority || t->killed) continue;
    if (static_cast<CWeatherParticle*>(t)->visible) continue;
    // Only marked here, not unlinked, so the walk can still follow t->next.
    t->killed = 1;
    --countToRemove;
  }
}

void CWeatherEffect::UpdateGuards() {
  const AlphaPlane* mask = m_world.mask && m_world.mask->IsAllocated() ? m_world.mask : nullptr;
  m_world.guard = m_guard && m_guard->IsAllocated() ? m_guard : nullptr;
  m_world.farGuard = mask ? mask : m_world.guard;
  if (!mask || !m_world.guard) return;
  if (m_farGuard.Width() != mask->Width() || m_farGuard.Height() != mask->Height()) {
    m_farGuard.Free();
    // If this fails, farGuard stays the mask alone.
    if (m_farGuard.Allocate(mask->Width(), mask->Height()) != 0) return;
  }
  m_farGuard.Blit(0, 0, mask->Width(), mask->Height(), *mask, 0, 0, 0);
  m_farGuard.Blit(0, 0, m_world.guard->Width(), m_world.guard->Height(), *m_world.guard, 0, 0, 1);
  m_world.farGuard = &m_farGuard;
}

uint8_t CWeatherEffect::EventProc() {
  if (!enabled || !running) return 0;
  m_world.view = ViewMatrix(cameraPosition, cameraDirection);
  // A running transition owns the back buffer: the weather neither copies its background nor
  // draws, and its particles wait where they are.
  if (m_context.transitionInProgress && m_context.transitionInProgress()) return 0;
  CDirectDrawSurface* dst = m_world.destination;
  if (!dst) return 0;
  // Painting the background first wipes the particles of the previous frame.
  if (background && background != dst) dst->Blt(0, 0, dst->GetWidth(), dst->GetHeight(), background, 0, 0, 0);
  UpdateGuards();
  const uint32_t now = timeGetTime();
  m_particles.BeginFrame();
  // The signed difference survives the clock's wrap: now 5 against a due time of 0xFFFFFFF0 gives
  // 21, so the update runs.
  if (static_cast<int32_t>(now - (lastUpdateTime + static_cast<uint32_t>(updatePeriod))) < 0) {
    m_particles.Pass(1);
  } else {
    // Taken from now, so a late frame makes one step and does not catch up on missed periods.
    lastUpdateTime = now;
    m_particles.Pass(0);
    m_particles.Pass(1);
    RemoveHiddenParticles();
  }
  m_particles.EndFrame();
  dst->AddDirtyRect(0, 0, dst->GetWidth(), dst->GetHeight());
  return 0;
}
