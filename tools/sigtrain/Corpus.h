#ifndef VEK_SIGTRAIN_CORPUS_H
#define VEK_SIGTRAIN_CORPUS_H

#include <map>
#include <string>
#include <vector>

#include "ink/InkData.h"
#include "ink/TimeConditioning.h"
#include "signature/SignatureTypes.h"

namespace Vek {
namespace SigTrain {

// Samples per writer in the corpus convention: 1 ... 20 genuine, 21 ... 40 skilled
// forgeries of that writer made by others.
const int GENUINE_FIRST = 1;
const int GENUINE_LAST = 20;
const int FORGERY_FIRST = 21;
const int FORGERY_LAST = 40;
// Genuine samples 1 ... 10 were written in a first session, 11 ... 20 in a second one:
// models are enrolled from the first, as a writer enrols once and signs later.
const int FIRST_SESSION_LAST = 10;

// One writer's samples by sample number (missing numbers are simply absent).
typedef std::map<int, Signature::Signature> WriterSamples;
// Every writer of a corpus by writer number.
typedef std::map<int, WriterSamples> Corpus;

// The writer and sample numbers of a name "U<writer>S<sample>" (any case, any extension,
// any leading folders); false when the name is not of that form.
bool parseSampleName(const std::string& name, int& writer, int& sample);

// A drawing as the host would hand it to the library: time in milliseconds, pressure
// 0 ... 1, tilt and orientation in radians, as the ink readers deliver them.
Signature::Signature toSignature(const Tools::InkDrawing& drawing);

// The same signature as a device without tilt data reports it.
Signature::Signature withoutTilt(const Signature::Signature& signature);

// Reads a corpus: a folder of files named U<writer>S<sample> (SVC2004 text or JSON ink),
// or one JSON Lines file whose drawings carry such ids, with the time stamps conditioned as
// the signature tools condition them. Throws Tools::InkError.
Corpus loadCorpus(const std::string& path,
                  Tools::TimeConditioning conditioning = Tools::HOST_TIME_CONDITIONING);

} // namespace SigTrain
} // namespace Vek

#endif
