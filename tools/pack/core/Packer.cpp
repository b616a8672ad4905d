/*
 * Brings the assets up to date with their sources and does as little as it can. Packer plans the
 * jobs, runs those whose inputs, sources or outputs have changed, and enters every output in
 * BuiltAssets, from which later jobs and the checks load. If no error was logged, it removes
 * leftovers and loads the changed assets to check them. The ledger carries stamps from one run to
 * the next, and finishers come last. Errors are counted by a log sink, and that count decides
 * which steps still run.
 */
#include "tools/pack/core/Packer.h"

#include <nlohmann/json.hpp>

#include "base/Files.h"
#include "engine/scene/Asset.h"
#include "tools/pack/core/ContentBuilder.h"

namespace kelm {
namespace {

namespace fs = std::filesystem;

struct JobRecord {
  std::string builder;
  std::vector<std::string> sources;
  std::map<std::string, std::string> inputStamps;
  std::set<std::string> outputs;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(JobRecord, builder, sources, inputStamps, outputs)

struct CheckRecord {
  std::string stamp;
  std::vector<std::string> references;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(CheckRecord, stamp, references)

// What a run leaves for the next.
struct Ledger {
  // Jobs are filed by the name of their plan, checks by the path of the asset.
  std::map<std::string, JobRecord> jobs;
  std::map<std::string, CheckRecord> checks;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Ledger, jobs, checks)

Ledger ReadLedger(const fs::path& path) {
  // A ledger that is empty or does not parse gives an empty one, so every job runs and every asset
  // is checked.
  try {
    return nlohmann::json::parse(Files::TryReadText(path).value_or("")).get<Ledger>();
  } catch (const nlohmann::json::exception&) {
    return {};
  }
}

std::vector<std::string> FilesBelow(const fs::path& folder) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
  }
  std::ranges::sort(files);
  return files;
}

std::string StampOf(const fs::path& path) {
  // A stamp like any other: an input that was missing and still is counts as unchanged.
  if (!fs::exists(path)) return "none";
  if (!fs::is_directory(path)) {
    // Size and time stand for the contents, which are not read.
    return fmt::format("{}@{}", fs::file_size(path), fs::last_write_time(path).time_since_epoch().count());
  }
  // Names go in with the stamps, so a file that is added, removed or renamed below the folder
  // changes the result.
  std::string all;
  for (const std::string& file : FilesBelow(path)) all += file + StampOf(path / file);
  return std::to_string(std::hash<std::string>()(all));
}

// The assets built so far. What a job loads from here becomes one of its inputs.
class BuiltAssets : public AssetSource {
 public:
  explicit BuiltAssets(fs::path folder) : m_folder(std::move(folder)) {}

  std::optional<AssetFile> Read(const std::string& key) const override {
    const auto found = paths.find(key);
    // Only outputs entered during this run are found, so an asset must be built in an earlier
    // round than the job that loads it.
    if (found == paths.end()) return std::nullopt;
    const fs::path file = m_folder / found->second;
    return AssetFile{found->second, job ? job->Read(file) : Files::ReadText(file)};
  }

  std::map<std::string, std::string> paths;  // By key.
  // Set only while a builder runs. The checks load without it and read the files directly.
  PackJob* job = nullptr;

 private:
  fs::path m_folder;
};

class Packer {
 public:
  explicit Packer(const PackFolders& folders)
      : m_folders(folders),
        m_ledgerPath(folders.output / "ledger.json"),
        m_previous(ReadLedger(m_ledgerPath)),
        m_built(New<BuiltAssets>(folders.Assets())) {
    // FilesBelow throws for a folder that does not exist, so this must be there before leftovers
    // are looked for.
    fs::create_directories(folders.Assets());
    Assets::Mount(m_built);
  }
  ~Packer() {
    Assets::Unmount(m_built);
    Assets::ReleaseUnused();
  }

  PackSummary Run() {
    for (const auto& [key, plan] : PlanJobs()) Build(key.second, plan);
    std::vector<PackedAsset> assets;
    // After an error the failed jobs have entered no outputs, and their assets from earlier runs
    // would be removed as leftovers.
    if (m_summary.errors == 0) {
      RemoveLeftovers();
      assets = CheckAssets();
    }
    // Written after errors too, so the jobs that succeeded need not run again.
    Files::WriteAtomically(m_ledgerPath, nlohmann::json(m_ledger).dump());
    for (const PackFinisher::Function finish : PackFinisher::All()) {
      if (m_summary.errors == 0) Guarded("packing", [&] { finish(m_folders, assets); });
    }
    m_summary.assets = static_cast<int>(assets.size());
    return m_summary;
  }

 private:
  struct Plan {
    const ContentBuilder* builder;
    std::vector<std::string> sources;
  };

  // By round, then by name.
  std::map<std::pair<int, std::string>, Plan> PlanJobs() const {
    std::map<std::pair<int, std::string>, Plan> plans;
    for (const std::string& source : FilesBelow(m_folders.sources)) {
      const fs::path path = source;
      if (path.filename().string().starts_with('_')) continue;
      const ContentBuilder& builder = ContentBuilder::For(path.extension());
      // Sources that are built together share one key, such as "*.sound", and so one plan. The
      // others have a plan each, under their own path.
      Plan& plan = plans[{builder.rule.round, builder.rule.together ? '*' + builder.rule.extension : source}];
      plan.builder = &builder;
      plan.sources.push_back(source);
    }
    return plans;
  }

  void Build(const std::string& name, const Plan& plan) {
    const auto previous = m_previous.jobs.find(name);
    const bool current = previous != m_previous.jobs.end() && IsCurrent(previous->second, plan);
    const std::optional<JobRecord> record = current ? previous->second : RunJob(name, plan);
    // A failed job leaves no record, so the next run tries it again.
    if (!record) return;
    m_ledger.jobs[name] = *record;
    for (const std::string& output : record->outputs) {
      // If two outputs have the same key, the first stays and the error stops the later steps.
      const auto [other, isNew] = m_built->paths.emplace(Assets::KeyOfFile(output), output);
      if (!isNew) LogError("{}: {} would have the same path as {}", name, output, other->second);
    }
  }

  bool IsCurrent(const JobRecord& record, const Plan& plan) {
    const auto unchanged = [&](const auto& input) { return InputStamp(input.first) == input.second; };
    const auto exists = [&](const std::string& output) { return fs::exists(m_folders.Assets() / output); };
    // The sources are compared as well because a job for all sources of a kind must run again when
    // one is added or removed. Outputs are looked for in case one was deleted.
    return record.builder == plan.builder->codeFolder && record.sources == plan.sources &&
           std::ranges::all_of(record.inputStamps, unchanged) && std::ranges::all_of(record.outputs, exists);
  }

  std::optional<JobRecord> RunJob(const std::string& name, const Plan& plan) {
    ++m_summary.jobsRun;
    PackJob job(m_folders, plan.sources);
    // An empty folder would make the whole project an input.
    if (!plan.builder->codeFolder.empty()) job.DependOnCode(plan.builder->codeFolder);
    // The job has failed if the error count rises during it, whether or not the builder returned
    // normally.
    const int errorsBefore = m_summary.errors;
    m_built->job = &job;
    Guarded(name, [&] { plan.builder->rule.build(job); });
    m_built->job = nullptr;
    // Inputs are noted only where BuiltAssets::Read runs, so what this job loaded is let go before
    // the next one asks for it.
    Assets::ReleaseUnused();
    if (m_summary.errors > errorsBefore) return std::nullopt;

    JobRecord record{plan.builder->codeFolder, plan.sources, {}, job.Outputs()};
    for (const std::string& input : job.Inputs()) record.inputStamps[input] = InputStamp(input);
    return record;
  }

  const std::string& InputStamp(const std::string& path) {
    // Each path is stamped once a run, when first asked for, and a later change to the file does
    // not show. StampOf gives no empty stamp, so empty means not taken yet. The reference stays
    // good because a map does not move its entries.
    std::string& stamp = m_inputStamps[path];
    if (stamp.empty()) stamp = StampOf(path);
    return stamp;
  }

  void RemoveLeftovers() const {
    for (const std::string& file : FilesBelow(m_folders.Assets())) {
      const auto built = m_built->paths.find(Assets::KeyOfFile(file));
      // A file goes if its key was not built, or if the key now belongs to another file.
      if (built == m_built->paths.end() || built->second != file) fs::remove(m_folders.Assets() / file);
    }
  }

  // An asset is loaded again when it or anything that it refers to has changed. Templates name components, fields and
  // handlers, so they are also loaded again by every new build of the packer.
  std::vector<PackedAsset> CheckAssets() {
    const std::string program = StampOf("/proc/self/exe");
    std::vector<PackedAsset> assets;
    for (const auto& [key, path] : m_built->paths) {
      const std::string code = path.ends_with(".xml") || path.ends_with(".scene") ? program : "";
      // A new path gets an empty record, which matches no stamp, so the asset is loaded.
      CheckRecord check = m_previous.checks[path];
      // The old references will do here: if the asset itself has changed, its own stamp already
      // differs. After loading, the stamp is made again from the new ones.
      if (check.stamp != code + DeepStamp(key, check.references)) {
        Assets::Find(key);
        check.references = Assets::ReferencesOf(key);
        check.stamp = code + DeepStamp(key, check.references);
      }
      assets.push_back({path, check.references, AssetStamp(key)});
      m_ledger.checks[path] = check;
    }
    // A fault is logged only where it is first met, so nothing that was loaded beside one counts as sound.
    const auto wasLoaded = [](const auto& check) { return Assets::IsLoaded(Assets::KeyOfFile(check.first)); };
    // Assets that were not loaded in this run keep their records. The others are checked again
    // next time.
    if (m_summary.errors > 0) std::erase_if(m_ledger.checks, wasLoaded);
    return assets;
  }

  std::string AssetStamp(const std::string& key) {
    const auto built = m_built->paths.find(key);
    // A reference to something that is not built is stamped too, so the asset is loaded again once
    // that exists.
    return built == m_built->paths.end() ? "none" : InputStamp(m_folders.Assets() / built->second);
  }

  std::string DeepStamp(const std::string& key, const std::vector<std::string>& references) {
    std::string stamp = AssetStamp(key);
    for (const std::string& reference : references) stamp += ' ' + AssetStamp(reference);
    return stamp;
  }

  PackFolders m_folders;
  fs::path m_ledgerPath;
  Ledger m_previous;
  Ledger m_ledger;
  Ptr<BuiltAssets> m_built;
  std::map<std::string, std::string> m_inputStamps;
  PackSummary m_summary;
  // Declared last, so it is destroyed before the summary that it counts into.
  LogSink m_errorCounter{[this](LogLevel level, std::string_view) { m_summary.errors += level == LogLevel::Error; }};
};

}  // namespace

PackSummary Pack(const PackFolders& folders) { return Packer(folders).Run(); }

}  // namespace kelm
