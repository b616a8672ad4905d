/*
 * Runs one layer of a controller: which state plays, how far it is, and the blend from the pose
 * before. Parameter writes gather in m_news, and the next Advance consumes them through
 * FollowParameters, which may pick a state and blend to it. Play and CrossFade set a state
 * directly and settle what becomes of pending news. While m_state is null, Sample gives the rest
 * pose.
 */
#include "engine/animation/LayerPlayer.h"

namespace kelm {

LayerPlayer::LayerPlayer(const AnimatorController& controller, const StateGraph::Layer& layer)
    : weight(layer.weight), m_controller(&controller), m_layer(&layer) {
  Restart();
}

const StateGraph::State* LayerPlayer::StateAt(std::optional<size_t> index) const {
  return index && m_controller->ClipOf(m_layer->states[*index]) ? &m_layer->states[*index] : nullptr;
}

const StateGraph::State* LayerPlayer::FindState(int nameHash) const { return StateAt(m_layer->FindState(nameHash)); }

void LayerPlayer::Restart() {
  m_state = StateAt(m_layer->start);
  m_normalizedTime = 0;
  m_blendLeft = 0;
}

void LayerPlayer::NoteWrite(size_t parameter, bool changed) {
  // Relies on the order None, Written, Changed: a plain write that follows a change does not hide
  // it.
  if (m_layer->Tests(parameter)) m_news = std::max(m_news, changed ? News::Changed : News::Written);
}

void LayerPlayer::Play(const StateGraph::State& state, double normalizedTime, Values values) {
  m_state = &state;
  m_normalizedTime = normalizedTime;
  m_blendLeft = 0;
  // Playing overrules the writes before it, unless they ask for a variant of this very state.
  const bool agrees = !state.conditions.empty() && StateGraph::Holds(state.conditions, values);
  // Written still lets Advance look for a closer variant, but unlike Changed it does not restart
  // this state once it has ended.
  m_news = agrees && m_news != News::None ? News::Written : News::None;
}

void LayerPlayer::CrossFade(const StateGraph::State& state, float seconds, Values values) {
  BlendTo(state, std::max(seconds, 0.0f));
  const bool agrees = !state.conditions.empty() && StateGraph::Holds(state.conditions, values);
  m_news = agrees && m_news != News::None ? News::Written : News::None;
}

const StateGraph::State* LayerPlayer::Choose(Values values) const {
  const StateGraph::State* best = nullptr;
  for (const auto& state : m_layer->states) {
    // More conditions win, and the earlier state wins a tie. A state without conditions is not
    // picked, as 0 is not above 0.
    const bool isCloser = state.conditions.size() > (best ? best->conditions.size() : 0);
    if (isCloser && m_controller->ClipOf(state) && StateGraph::Holds(state.conditions, values)) best = &state;
  }
  return best;
}

void LayerPlayer::FollowParameters(Values values) {
  const News news = std::exchange(m_news, News::None);
  if (!StateGraph::Holds(m_layer->conditions, values)) {
    m_state = nullptr;
    m_normalizedTime = 0;
    m_blendLeft = 0;
    return;
  }
  // A value that went away and came back replays a clip that is over: the second of two blows.
  const StateGraph::State* wanted = Choose(values);
  // HasEnded needs a state, and is reached only when m_state equals the non-null wanted.
  if (wanted && (wanted != m_state || (news == News::Changed && HasEnded()))) BlendTo(*wanted, wanted->blendSeconds);
}

void LayerPlayer::BlendTo(const StateGraph::State& state, float seconds) {
  if (m_state) {
    Pose shown;
    // Sampled before m_state changes, and into a local, since a blend still running reads
    // m_blendStart. An interrupted blend thus goes on from the mixture on show.
    Sample(shown);
    m_blendStart = std::move(shown);
  }
  m_blendSeconds = m_state ? seconds : 0;
  m_blendLeft = m_blendSeconds;
  m_state = &state;
  m_normalizedTime = 0;
}

bool LayerPlayer::HasEnded() const { return m_normalizedTime >= 1 && !m_controller->ClipOf(*m_state)->Loops(); }

bool LayerPlayer::Advance(float seconds, Values values) {
  const bool hadNews = m_news != News::None;
  if (hadNews) FollowParameters(values);
  if (!m_state) return hadNews;
  if (const auto* next = StateAt(m_state->next); next && m_normalizedTime >= 1) BlendTo(*next, next->blendSeconds);

  const double speed = m_layer->speedParameter ? values[*m_layer->speedParameter] : 1;
  // Judged before the time moves, so the step that reaches the end still counts. A negative
  // product runs back from the end.
  const bool moves = seconds != 0 && (IsBlending() || !HasEnded() || seconds * speed < 0);
  m_normalizedTime += seconds * speed / m_controller->ClipOf(*m_state)->Length();
  m_blendLeft = std::max(m_blendLeft - std::abs(seconds), 0.0f);
  return moves || hadNews;
}

void LayerPlayer::Sample(Pose& pose) const {
  if (!m_state) return m_controller->RestPose(pose);
  m_controller->Sample(*m_state, m_normalizedTime, pose);
  if (!IsBlending()) return;
  // With 0.1 of 0.4 seconds left, the new state's share is 0.75.
  const float share = 1 - m_blendLeft / m_blendSeconds;
  const auto& channels = m_controller->Channels();
  for (size_t i = 0; i < pose.size(); ++i)
    pose[i] = BlendProperty(channels[i].property, m_blendStart[i], pose[i], share);
}

}  // namespace kelm
